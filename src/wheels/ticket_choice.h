// The two choices both local searches make the same way: which tickets a
// move may change to meet an unmet target (those that share the most
// numbers with it, or with one of its images under a symmetry), and which
// ticket a complete wheel misses least when it is to lose one; and the
// number of a set drawn at random that a move swaps in or out.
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

// One number of a non-empty set, at random.
inline NumberSet randomMember(NumberSet set, SearchRandom& random) {
  for (std::uint32_t skip = random.below(static_cast<std::uint32_t>(sizeOf(set))); skip > 0; --skip)
    set &= set - 1;
  return set & (~set + 1);
}

// Tells a bookkeeping that counts its work (that of T < M) how many
// tickets a search looked at beside it: over a wheel of thousands of
// tickets, looking for the close ones takes longer than the counts a move
// updates.
template <typename Coverage>
void countLooks(Coverage& coverage, std::uint64_t tickets) {
  if constexpr (requires { coverage.countLooks(tickets); }) coverage.countLooks(tickets);
}

// Fills `close` with the tickets, and images of `target`, that share the
// most numbers.
template <typename Coverage>
void closestTickets(Coverage& coverage, const std::vector<NumberSet>& tickets, NumberSet target,
                    std::vector<CloseTicket>& close) {
  int most = -1;
  close.clear();
  coverage.forEachImage(target, [&](NumberSet image) {
    countLooks(coverage, tickets.size());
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

// Beyond this many tickets (wheels of 5 if 6 over 30 numbers run to some
// 12,000) the choice is made among a sample of this many drawn at random:
// weighing every ticket of such a wheel takes seconds each time one is to
// go, and would overrun the search's time many times over.
constexpr std::size_t kTicketsWeighedAtMost = 1024;

// The ticket whose loss leaves the fewest targets unmet, one of them at
// random on a tie.
template <typename Coverage>
std::size_t cheapestTicket(Coverage& coverage, const std::vector<NumberSet>& tickets,
                           SearchRandom& random) {
  const bool sampled = tickets.size() > kTicketsWeighedAtMost;
  const std::size_t weighed = sampled ? kTicketsWeighedAtMost : tickets.size();
  int fewest = 0;
  std::vector<std::size_t> cheapest;
  for (std::size_t n = 0; n < weighed; ++n) {
    const std::size_t i = sampled ? random.below(static_cast<std::uint32_t>(tickets.size())) : n;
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
