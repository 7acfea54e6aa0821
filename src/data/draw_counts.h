// What a draw does to the call counts: each of its counted balls (its main
// numbers and its bonus, once each) one up when it is recorded, one down
// when it is taken back.
#pragma once

#include <vector>

#include "data/ball_table.h"
#include "data/draw.h"

namespace drawmate {

void raiseCounts(BallTable& counts, const Draw& draw);
// A count already at 0 stays there: the balls it left so come back, so that
// the player can be told.
std::vector<int> lowerCounts(BallTable& counts, const Draw& draw);

}  // namespace drawmate
