// Everything `drawmate stats` shows, computed in one place from the counts
// of the data file and the draw history: the per-ball figures, the pairs,
// the fairness test and the most extreme ball. The output forms only print
// this record.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/ball_table.h"
#include "data/draw.h"
#include "stats/call_figures.h"
#include "stats/extreme_ball.h"
#include "stats/gap_figures.h"
#include "stats/pair_counts.h"
#include "stats/pearson_test.h"

namespace drawmate {

struct BallStatistics {
  GameShape game;
  double draws = 0;  // D, from the counts
  // The draws of the history the figures come from: all of them, or the
  // last few asked for.
  int historyDraws = 0;
  std::vector<CallFigures> calls;
  // Empty without a history.
  std::vector<GapFigures> gaps;
  std::vector<PairCount> pairs;
  double expectedPair = 0;
  double expectedPerBall = 0;
  std::optional<PearsonTest> fairness;
  std::optional<ExtremeBall> extreme;

  bool hasHistory() const { return historyDraws > 0; }
};

// lastDraws restricts the history-based figures to the latest draws; the
// counts stay whole.
BallStatistics ballStatistics(const BallTable& counts, const GameShape& game,
                              std::span<const Draw> history,
                              std::optional<int> lastDraws = std::nullopt);

}  // namespace drawmate
