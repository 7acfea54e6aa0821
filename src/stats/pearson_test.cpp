#include "stats/pearson_test.h"

#include <boost/math/distributions/chi_squared.hpp>

#include "stats/call_figures.h"

namespace drawmate {

double expectedCallsPerBall(const BallTable& counts, const GameShape& game) {
  if (game.ballCount <= 0) return 0;
  return totalCalls(counts, game) / game.ballCount;
}

double pearsonStatistic(const BallTable& counts, const GameShape& game) {
  const double expected = expectedCallsPerBall(counts, game);
  if (expected <= 0) return 0;
  double sum = 0;
  for (int ball = 1; ball <= game.ballCount; ++ball) {
    const double difference = counts[ball] - expected;
    sum += difference * difference / expected;
  }
  return sum;
}

std::optional<PearsonTest> correctedPearsonTest(const BallTable& counts, const GameShape& game) {
  if (game.ballCount <= game.ballsPerDraw) return std::nullopt;
  if (expectedCallsPerBall(counts, game) < kMinimumExpectedCalls) return std::nullopt;
  PearsonTest test;
  test.uncorrected = pearsonStatistic(counts, game);
  test.statistic = test.uncorrected * (game.ballCount - 1) / (game.ballCount - game.ballsPerDraw);
  test.degreesOfFreedom = game.ballCount - 1;
  const boost::math::chi_squared distribution(test.degreesOfFreedom);
  test.p = boost::math::cdf(boost::math::complement(distribution, test.statistic));
  return test;
}

}  // namespace drawmate
