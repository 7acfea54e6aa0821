// Small histories for the statistics tests: draws on consecutive days from
// 1 January 2020, oldest first, and the call counts a history raises.
#pragma once

#include <chrono>
#include <vector>

#include "data/ball_table.h"
#include "data/draw.h"

namespace drawmate::testing {

struct DrawNumbers {
  std::vector<int> numbers;
  int bonus = 0;
};

inline std::chrono::year_month_day dayOf(int index) {
  using namespace std::chrono;
  return year_month_day{sys_days{2020y / January / 1} + days{index}};
}

inline std::vector<Draw> historyOf(const std::vector<DrawNumbers>& draws) {
  std::vector<Draw> history;
  for (const DrawNumbers& draw : draws)
    history.push_back({dayOf(static_cast<int>(history.size())), draw.numbers, draw.bonus});
  return history;
}

inline BallTable countsOf(const std::vector<Draw>& history) {
  BallTable counts;
  for (const Draw& draw : history)
    for (int ball : countedBalls(draw)) counts[ball] += 1;
  return counts;
}

}  // namespace drawmate::testing
