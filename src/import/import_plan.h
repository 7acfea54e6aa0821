// What an import will change, computed before anything is written: the
// draws that are new to the history, how many read draws it already holds
// (the same date and the same main numbers), the history as it will be,
// ordered by date, and the counts the data file will hold. A pure function
// of the history, the read draws and the counts, so that the summary, the
// dry run and the change itself all show the same plan.
#pragma once

#include <vector>

#include "data/ball_table.h"
#include "data/draw.h"

namespace drawmate {

struct ImportPlan {
  // In the order read.
  std::vector<Draw> newDraws;
  // Read draws the history already holds, or that an earlier file or row
  // of this import already brought.
  long alreadyRecorded = 0;
  // The history with the new draws, by date; draws of one date keep the
  // order in which they were recorded or read.
  std::vector<Draw> history;
  // Each count raised by one for every new draw that holds its ball, by
  // the rule a confirmed entry counts by.
  BallTable countsAfter;
};

ImportPlan planImport(const std::vector<Draw>& history, const std::vector<Draw>& read,
                      const BallTable& counts);

}  // namespace drawmate
