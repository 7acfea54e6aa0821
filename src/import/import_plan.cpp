// A draw is known by its date and its main numbers; the bonus is left out
// of the comparison, as the history holds it only when the game has one.
#include "import/import_plan.h"

#include <algorithm>
#include <set>
#include <utility>

#include "data/draw_counts.h"

namespace drawmate {

namespace {

using DrawKey = std::pair<int, std::vector<int>>;

DrawKey keyOf(const Draw& draw) {
  return {std::chrono::sys_days{draw.date}.time_since_epoch().count(), draw.numbers};
}

}  // namespace

ImportPlan planImport(const std::vector<Draw>& history, const std::vector<Draw>& read,
                      const BallTable& counts) {
  ImportPlan plan;
  plan.countsAfter = counts;
  std::set<DrawKey> recorded;
  for (const Draw& draw : history) recorded.insert(keyOf(draw));
  for (const Draw& draw : read) {
    if (!recorded.insert(keyOf(draw)).second) {
      ++plan.alreadyRecorded;
      continue;
    }
    plan.newDraws.push_back(draw);
    raiseCounts(plan.countsAfter, draw);
  }
  plan.history = history;
  plan.history.insert(plan.history.end(), plan.newDraws.begin(), plan.newDraws.end());
  std::stable_sort(plan.history.begin(), plan.history.end(),
                   [](const Draw& a, const Draw& b) { return a.date < b.date; });
  return plan;
}

}  // namespace drawmate
