// The sets of T numbers held are sorted once; each draw is then a handful of
// binary searches, the first set found ending them.
#include "wheels/guarantee_check.h"

#include <algorithm>
#include <vector>

#include "wheels/subsets.h"

namespace drawmate::wheels {
namespace {

std::vector<NumberSet> setsHeld(const Wheel& wheel) {
  std::vector<NumberSet> held;
  for (NumberSet ticket : wheel.tickets)
    forEachSubsetOf(ticket, wheel.guarantee.matched, [&](NumberSet set) { held.push_back(set); });
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
  return held;
}

}  // namespace

std::optional<NumberSet> firstUnmetDraw(const Wheel& wheel) {
  const std::vector<NumberSet> held = setsHeld(wheel);
  std::optional<NumberSet> unmet;
  forEachSubset(wheel.poolSize, wheel.guarantee.drawn, [&](NumberSet draw) {
    bool met = false;
    forEachSubsetOf(draw, wheel.guarantee.matched, [&](NumberSet set) {
      met = met || std::binary_search(held.begin(), held.end(), set);
    });
    if (!met) unmet = draw;
    return met;
  });
  return unmet;
}

}  // namespace drawmate::wheels
