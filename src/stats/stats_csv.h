// `drawmate stats --csv`: one row per ball for spreadsheets, under a header
// whose columns never move. The share is a fraction; a ball the history
// never holds (or every ball, without a history) leaves its gap fields empty.
#pragma once

#include <ostream>

#include "stats/ball_statistics.h"

namespace drawmate {

inline constexpr const char* kStatsCsvHeader =
    "ball,calls,share,z,since_last,longest_gap,gap_chance";

void writeStatsCsv(const BallStatistics& statistics, std::ostream& out);

}  // namespace drawmate
