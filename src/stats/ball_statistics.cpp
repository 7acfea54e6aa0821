#include "stats/ball_statistics.h"

#include <algorithm>

namespace drawmate {

BallStatistics ballStatistics(const BallTable& counts, const GameShape& game,
                              std::span<const Draw> history, std::optional<int> lastDraws) {
  if (lastDraws && static_cast<std::size_t>(std::max(*lastDraws, 0)) < history.size())
    history = history.last(static_cast<std::size_t>(std::max(*lastDraws, 0)));
  BallStatistics statistics;
  statistics.game = game;
  statistics.draws = drawsInCounts(counts, game);
  statistics.historyDraws = static_cast<int>(history.size());
  statistics.calls = callFigures(counts, game);
  statistics.expectedPerBall = expectedCallsPerBall(counts, game);
  statistics.fairness = correctedPearsonTest(counts, game);
  statistics.extreme = mostExtremeBall(counts, game);
  if (!history.empty()) {
    statistics.gaps = gapFigures(history, game);
    statistics.pairs = mostFrequentPairs(history, game);
    statistics.expectedPair = expectedPairCount(statistics.historyDraws, game);
  }
  return statistics;
}

}  // namespace drawmate
