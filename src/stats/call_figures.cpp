#include "stats/call_figures.h"

#include <cmath>

namespace drawmate {

double totalCalls(const BallTable& counts, const GameShape& game) {
  double total = 0;
  for (int ball = 1; ball <= game.ballCount; ++ball) total += counts[ball];
  return total;
}

double drawsInCounts(const BallTable& counts, const GameShape& game) {
  return totalCalls(counts, game) / game.ballsPerDraw;
}

std::vector<CallFigures> callFigures(const BallTable& counts, const GameShape& game) {
  const double total = totalCalls(counts, game);
  const double draws = total / game.ballsPerDraw;
  const double chance = static_cast<double>(game.ballsPerDraw) / game.ballCount;
  const double expected = draws * chance;
  const double deviation = std::sqrt(draws * chance * (1 - chance));
  std::vector<CallFigures> figures;
  for (int ball = 1; ball <= game.ballCount; ++ball) {
    const double calls = counts[ball];
    figures.push_back({.ball = ball,
                       .calls = calls,
                       .share = total > 0 ? calls / total : 0,
                       .z = deviation > 0 ? (calls - expected) / deviation : 0});
  }
  return figures;
}

}  // namespace drawmate
