// Pearson's test of the call counts against a fair draw, corrected for
// drawing without replacement. A draw takes k different balls, so the counts
// vary less than independent calls would: Pearson's X^2 = sum (calls - E)^2
// / E has mean N - k rather than N - 1, and X^2 (N - 1) / (N - k) follows
// chi-squared with N - 1 degrees of freedom (approximately; Genest, Lockhart
// and Stephens, 2002). The p-value is Boost.Math's.
#pragma once

#include <optional>

#include "data/ball_table.h"
#include "stats/game_shape.h"

namespace drawmate {

// Below this many expected calls per ball the chi-squared approximation is
// not to be trusted, and the test is not made.
inline constexpr double kMinimumExpectedCalls = 5;

struct PearsonTest {
  double uncorrected = 0;  // X^2
  double statistic = 0;    // X^2 (N - 1) / (N - k)
  int degreesOfFreedom = 0;
  double p = 1;  // the chance of a statistic at least this large
};

// E: the calls each ball has on average under a fair draw.
double expectedCallsPerBall(const BallTable& counts, const GameShape& game);
double pearsonStatistic(const BallTable& counts, const GameShape& game);
// Empty when the game has no more balls than a draw takes, or when E is
// below kMinimumExpectedCalls.
std::optional<PearsonTest> correctedPearsonTest(const BallTable& counts, const GameShape& game);

}  // namespace drawmate
