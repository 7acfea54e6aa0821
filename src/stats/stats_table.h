// `drawmate stats` for a person: the table of the balls with a bar of their
// calls, then the most frequent pairs and the fairness test in plain words.
// Colour (bold headings, coloured bars) only when the caller says so.
#pragma once

#include <ostream>

#include "stats/ball_statistics.h"

namespace drawmate {

inline constexpr int kBarWidth = 14;

void writeStatsTable(const BallStatistics& statistics, std::ostream& out, bool colour);

}  // namespace drawmate
