// The search's bookkeeping for T if T (the covering design C(v, 6, T)): for
// every T numbers of the pool, how many tickets hold them, and which are held
// by none. The cost the search drives to zero is the number of those.
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/indexed_set.h"
#include "wheels/subset_index.h"

namespace drawmate::wheels {

class SubsetCoverage {
 public:
  SubsetCoverage(int poolSize, int t);

  void add(NumberSet ticket);
  void remove(NumberSet ticket);
  // `from` becomes `to`, two tickets that differ in one number.
  void swap(NumberSet from, NumberSet to);

  std::uint32_t unmetCount() const { return unheld_.size(); }
  // The n-th set of T numbers no ticket holds, n < unmetCount().
  NumberSet unmet(std::uint32_t n) const { return index_.subset(unheld_[n]); }
  // What a wheel must share with a target for the target to be met.
  int threshold() const { return index_.subsetSize(); }

  // The change of unmetCount() if `from` became `to`, two tickets that
  // differ in one number.
  int costOfSwap(NumberSet from, NumberSet to) const;
  // The change of unmetCount() if the ticket were taken out.
  int costOfRemoving(NumberSet ticket) const;
  // How many unmet targets a ticket (or the start of one) would meet.
  int gainOfAdding(NumberSet numbers) const;

 private:
  SubsetIndex index_;
  std::vector<std::uint32_t> holders_;  // per rank, the tickets that hold it
  IndexedSet unheld_;
};

}  // namespace drawmate::wheels
