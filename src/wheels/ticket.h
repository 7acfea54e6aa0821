// A ticket, a draw and every other set of numbers the wheels work with are
// bitmasks over the positions of the pool: bit i stands for the pool's i-th
// number. A pool holds at most 30 numbers, so 32 bits are enough, and the
// numbers two sets share are counted by one popcount.
#pragma once

#include <bit>
#include <cstdint>

namespace drawmate::wheels {

using NumberSet = std::uint32_t;

inline constexpr int kTicketSize = 6;
inline constexpr int kLargestPool = 30;

inline int sizeOf(NumberSet set) {
  return std::popcount(set);
}
inline int sharedNumbers(NumberSet a, NumberSet b) {
  return std::popcount(a & b);
}
// Every position of a pool of `poolSize` numbers.
inline NumberSet wholePool(int poolSize) {
  return poolSize >= 32 ? ~NumberSet{0} : (NumberSet{1} << poolSize) - 1;
}

}  // namespace drawmate::wheels
