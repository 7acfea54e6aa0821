// The texts an import shows: the summary before the question (rows read,
// the new draws and their dates, those already recorded, the bad rows and
// their first reasons, the notes, and what the counts of the most-changed
// balls become), the list of bad rows that refuses an import, and the line
// that says what was done.
#pragma once

#include <string>

#include "data/ball_table.h"
#include "import/cell_text.h"
#include "import/draw_reading.h"
#include "import/import_plan.h"

namespace drawmate {

// How many of the balls that change most the summary shows.
inline constexpr int kShownBalls = 5;

std::string summaryBefore(const DrawReading& reading, const ImportPlan& plan,
                          const BallTable& countsBefore, int ballCount);
// Each shown bad row as FILE:LINE: reason after `indent`, then how many
// more there are.
std::string badRowList(const DrawReading& reading, const std::string& indent);
std::string summaryAfter(const ImportPlan& plan);

}  // namespace drawmate
