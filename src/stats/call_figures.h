// The figures that come from the call counts alone: each ball's calls, its
// share of all calls, and how far its calls lie from a fair draw's in
// standard deviations. Under a fair draw each draw takes a named ball with
// the chance k/N, so over D draws its calls are binomial with mean D k/N and
// variance D (k/N)(1 - k/N), where D is the total of the calls over k.
#pragma once

#include <vector>

#include "data/ball_table.h"
#include "stats/game_shape.h"

namespace drawmate {

struct CallFigures {
  int ball = 0;
  double calls = 0;
  double share = 0;  // of all calls, as a fraction
  double z = 0;      // 0 when there is nothing to compare (no calls)
};

double totalCalls(const BallTable& counts, const GameShape& game);
// D: the number of draws the counts stand for, total calls over k.
double drawsInCounts(const BallTable& counts, const GameShape& game);
// One entry per ball, in ball order.
std::vector<CallFigures> callFigures(const BallTable& counts, const GameShape& game);

}  // namespace drawmate
