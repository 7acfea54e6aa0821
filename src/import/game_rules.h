// What the configured game allows a draw to hold: main numbers from 1 to
// the ball count, and a bonus number only when the game draws a bonus ball.
// They are the rules the history's own lines are held to; the data file
// decides both, so an import can run only once the game is set up.
#pragma once

#include "data/draw.h"
#include "data/history_csv.h"

namespace drawmate {

using GameRules = HistoryRules;

}  // namespace drawmate
