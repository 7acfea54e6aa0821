// Writing the tests' wheels with the pool's positions counted from 1, as a
// player would number them, instead of as bitmasks.
#pragma once

#include <initializer_list>
#include <vector>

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

}  // namespace drawmate::wheels::testing
