// A count is a single-precision number that a hand edit may have left
// fractional or below zero; lowering never takes one below 0.
#include "data/draw_counts.h"

#include <algorithm>

namespace drawmate {

void raiseCounts(BallTable& counts, const Draw& draw) {
  for (const int ball : countedBalls(draw)) counts[ball] += 1;
}

std::vector<int> lowerCounts(BallTable& counts, const Draw& draw) {
  std::vector<int> alreadyZero;
  for (const int ball : countedBalls(draw)) {
    if (counts[ball] <= 0) {
      alreadyZero.push_back(ball);
    } else {
      counts[ball] = std::max(0.0f, counts[ball] - 1);
    }
  }
  return alreadyZero;
}

}  // namespace drawmate
