// The win screen of the ticket check: the count of matches in a red box, a
// blinking "CONGRADULATIONS!!", the matched numbers lined up over numbered
// marks, then the win tune, with the screen standing until its last tone
// has ended.
#pragma once

#include "console/console.h"
#include "data/ball_table.h"

namespace drawmate {

struct TicketResult {
  BallTable matchedNumbers;  // entry i is i for a matched ball
  int matchCount = 0;        // the bonus number never counts here
  int bonusHits = 0;
  float bonusNumber = 0;
};

void showWinScreen(Console& console, const TicketResult& result, int balls);

}  // namespace drawmate
