#include "stats/extreme_ball.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "stats/call_figures.h"
#include "stats/fair_history.h"

namespace drawmate {

namespace {

// The largest |calls - D k/N| of the counts, in standard deviations.
double largestDeviation(const std::vector<int>& calls, const GameShape& game, double draws) {
  const double chance = static_cast<double>(game.ballsPerDraw) / game.ballCount;
  const double expected = draws * chance;
  double largest = 0;
  for (int ball = 1; ball <= game.ballCount; ++ball)
    largest = std::max(largest, std::abs(calls[static_cast<std::size_t>(ball)] - expected));
  return largest / std::sqrt(draws * chance * (1 - chance));
}

}  // namespace

std::optional<ExtremeBall> mostExtremeBall(const BallTable& counts, const GameShape& game,
                                           int histories, std::uint64_t seed) {
  const int draws = static_cast<int>(std::lround(drawsInCounts(counts, game)));
  if (draws < 1 || game.ballCount <= game.ballsPerDraw) return std::nullopt;
  ExtremeBall extreme{.histories = histories};
  for (const CallFigures& figures : callFigures(counts, game))
    if (std::abs(figures.z) > std::abs(extreme.z) || extreme.ball == 0) {
      extreme.ball = figures.ball;
      extreme.z = figures.z;
    }
  // Room for rounding, so that a simulated history exactly as far out
  // counts as reaching it.
  const double reach = std::abs(extreme.z) - 1e-9;
  std::mt19937_64 random(seed);
  int hits = 0;
  for (int history = 0; history < histories; ++history)
    if (largestDeviation(fairHistoryCounts(game, draws, random), game, draws) >= reach) ++hits;
  extreme.chance = (1.0 + hits) / (1.0 + histories);
  return extreme;
}

}  // namespace drawmate
