// Writing the tests' wheels with the pool's positions counted from 1, as a
// player would number them, instead of as bitmasks; and the wheel of every
// ticket.
#pragma once

#include <initializer_list>
#include <vector>

#include "wheels/subsets.h"
#include "wheels/ticket.h"

namespace drawmate::wheels::testing {

inline NumberSet numbers(std::initializer_list<int> positions) {
  NumberSet set = 0;
  for (int position : positions) set |= NumberSet{1} << (position - 1);
  return set;
}

// The tickets of six numbers over a pool of seven or eight, each named by
// the numbers it leaves out.
inline NumberSet allBut(int poolSize, std::initializer_list<int> leftOut) {
  return wholePool(poolSize) & ~numbers(leftOut);
}

// Every ticket of six numbers over the pool, in increasing order.
inline std::vector<NumberSet> everyTicket(int poolSize) {
  std::vector<NumberSet> tickets;
  forEachSubset(poolSize, kTicketSize, [&](NumberSet ticket) {
    tickets.push_back(ticket);
    return true;
  });
  return tickets;
}

}  // namespace drawmate::wheels::testing
