// Every M-subset against every ticket, by popcount. Consecutive subsets share
// most of their numbers, so the ticket that met the last one is tried first;
// that changes how soon a subset is found met, never whether it is.
#include "wheels/guarantee_check.h"

#include "wheels/subsets.h"

namespace drawmate::wheels {

std::optional<NumberSet> firstUnmetDraw(const Wheel& wheel) {
  const std::vector<NumberSet>& tickets = wheel.tickets;
  const int matched = wheel.guarantee.matched;
  std::size_t lastHit = 0;
  std::optional<NumberSet> unmet;
  forEachSubset(wheel.poolSize, wheel.guarantee.drawn, [&](NumberSet draw) {
    if (lastHit < tickets.size() && sharedNumbers(tickets[lastHit], draw) >= matched) return true;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
      if (sharedNumbers(tickets[i], draw) >= matched) {
        lastHit = i;
        return true;
      }
    }
    unmet = draw;
    return false;
  });
  return unmet;
}

}  // namespace drawmate::wheels
