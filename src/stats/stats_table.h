// `drawmate stats` for a person: the table of the balls with a bar of their
// calls, then the most frequent pairs and the fairness test in plain words.
// Colour (bold headings, coloured bars) only when the caller says so.
#pragma once

#include <ostream>
#include <string>

#include "stats/ball_statistics.h"

namespace drawmate {

inline constexpr int kBarWidth = 16;

void writeStatsTable(const BallStatistics& statistics, std::ostream& out, bool colour);

// Words wrapped to lines of at most width characters (a word longer than a
// line stays whole).
std::string wrappedText(const std::string& text, std::size_t width);
// A whole number with thousands separated: 20,000.
std::string groupedWhole(double value);

}  // namespace drawmate
