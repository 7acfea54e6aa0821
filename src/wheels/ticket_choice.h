// The two choices both local searches make the same way: which tickets a
// move may change to meet an unmet target (those that share the most
// numbers with it, or with one of its images under a symmetry), and which
// ticket a complete wheel misses least when it is to lose one.
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/search_random.h"
#include "wheels/ticket.h"

namespace drawmate::wheels {

struct CloseTicket {
  std::size_t ticket;
  NumberSet target;  // the image of the target it shares the most with
};

// Fills `close` with the tickets, and images of `target`, that share the
// most numbers.
template <typename Coverage>
void closestTickets(const Coverage& coverage, const std::vector<NumberSet>& tickets,
                    NumberSet target, std::vector<CloseTicket>& close) {
  int most = -1;
  close.clear();
  coverage.forEachImage(target, [&](NumberSet image) {
    for (std::size_t i = 0; i < tickets.size(); ++i) {
      const int shared = sharedNumbers(tickets[i], image);
      if (shared > most) {
        most = shared;
        close.clear();
      }
      if (shared == most) close.push_back({i, image});
    }
  });
}

// The ticket whose loss leaves the fewest targets unmet, one of them at
// random on a tie.
template <typename Coverage>
std::size_t cheapestTicket(Coverage& coverage, const std::vector<NumberSet>& tickets,
                           SearchRandom& random) {
  int fewest = 0;
  std::vector<std::size_t> cheapest;
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    const int cost = coverage.costOfRemoving(tickets[i]);
    if (cheapest.empty() || cost < fewest) {
      fewest = cost;
      cheapest.clear();
    }
    if (cost == fewest) cheapest.push_back(i);
  }
  return cheapest[random.below(static_cast<std::uint32_t>(cheapest.size()))];
}

}  // namespace drawmate::wheels
