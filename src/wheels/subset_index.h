// The k-subsets of a pool numbered 0, 1, 2, ... in colexicographic order, so
// that a search can keep a count per subset in a flat array: rank() gives a
// subset's number from its bitmask in k steps, and subset() the way back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "wheels/ticket.h"

namespace drawmate::wheels {

class SubsetIndex {
 public:
  SubsetIndex(int poolSize, int k);

  std::uint32_t size() const { return static_cast<std::uint32_t>(subsets_.size()); }
  int subsetSize() const { return k_; }

  // The rank of a set of exactly k numbers of the pool.
  std::uint32_t rank(NumberSet subset) const {
    std::uint32_t rank = 0;
    int order = 0;
    for (; subset != 0; subset &= subset - 1) rank += choose_[std::countr_zero(subset)][++order];
    return rank;
  }
  NumberSet subset(std::uint32_t rank) const { return subsets_[rank]; }

 private:
  int k_;
  // choose_[n][j] = n choose j.
  std::array<std::array<std::uint32_t, kTicketSize + 1>, kLargestPool + 1> choose_{};
  std::vector<NumberSet> subsets_;
};

}  // namespace drawmate::wheels
