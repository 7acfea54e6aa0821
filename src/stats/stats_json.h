// `drawmate stats --json`: everything the table shows, for scripts. The keys
// draws, balls_per_draw, ball_count, balls, pairs and fairness keep their
// shape; fairness is null when the test is not made, and the gap figures of
// a ball the history never holds are null.
#pragma once

#include <ostream>

#include "stats/ball_statistics.h"

namespace drawmate {

void writeStatsJson(const BallStatistics& statistics, std::ostream& out);

}  // namespace drawmate
