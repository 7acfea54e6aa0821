// The search's bookkeeping for T if T (the covering design C(v, 6, T)): for
// every T numbers of the pool, how many tickets hold them, and which are held
// by none. The cost the search drives to zero is the number of those.
//
// Under a symmetry the tickets are base tickets, each standing for its whole
// orbit, and the counts are kept per orbit of sets of T numbers: a base
// ticket's orbit holds a set exactly when the base holds some member of the
// set's orbit. A swap then costs one ticket's work instead of an orbit's.
//
// Each orbit also carries a weight per set, raised every time the search is
// stuck with the orbit unmet, so that sets that stay unmet grow dearer than
// the ones any move can fix; the search steers by the weighted cost and
// stops on the plain one.
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/indexed_set.h"
#include "wheels/subset_index.h"
#include "wheels/swap_cost.h"
#include "wheels/symmetry.h"

namespace drawmate::wheels {

class SubsetCoverage {
 public:
  SubsetCoverage(int poolSize, int t, Symmetry symmetry);

  void add(NumberSet ticket);
  void remove(NumberSet ticket);
  // `from` becomes `to`, two tickets that differ in one number.
  void swap(NumberSet from, NumberSet to);

  // The orbits of sets of T numbers no ticket holds.
  std::uint32_t unmetCount() const { return unheld_.size(); }
  // A member of the n-th of them, n < unmetCount().
  NumberSet unmet(std::uint32_t n) const { return representative_[unheld_[n]]; }
  // What a ticket must share with a target for the target to be met.
  int threshold() const { return index_.subsetSize(); }
  // The target and its images, any of which a base ticket may be moved to.
  template <typename Visit>
  void forEachImage(NumberSet target, Visit&& visit) const {
    for (int power = 0; power < symmetry_.order(); ++power) visit(symmetry_.image(target, power));
  }
  // How many images forEachImage visits, and the n-th of them.
  std::uint32_t imageCount() const { return static_cast<std::uint32_t>(symmetry_.order()); }
  NumberSet image(NumberSet target, std::uint32_t n) const {
    return symmetry_.image(target, static_cast<int>(n));
  }
  // The tickets a base ticket stands for.
  std::vector<NumberSet> expand(const std::vector<NumberSet>& bases) const;
  // How many sets of T numbers a cost of one orbit is, on average.
  double costUnit() const { return symmetry_.order(); }

  // The change in sets of T numbers no ticket holds if `from` became `to`,
  // two tickets that differ in one number.
  int costOfSwap(NumberSet from, NumberSet to);
  // The same if the ticket were taken out.
  int costOfRemoving(NumberSet ticket);
  // How many sets of T numbers no ticket holds yet a ticket (or the start
  // of one) would hold.
  int gainOfAdding(NumberSet numbers);
  // Both changes of a swap: in sets of T numbers, and in their weight.
  SwapCost weighedCostOfSwap(NumberSet from, NumberSet to);
  // Every unmet set weighs one more.
  void weighUnmet();

 private:
  std::uint32_t orbitOf(NumberSet subset) const { return orbitOf_[index_.rank(subset)]; }
  void held(std::uint32_t orbit);
  void dropped(std::uint32_t orbit);

  SubsetIndex index_;
  Symmetry symmetry_;
  std::vector<std::uint32_t> orbitOf_;     // per rank
  std::vector<std::uint32_t> orbitSize_;   // per orbit, in sets of T numbers
  std::vector<NumberSet> representative_;  // per orbit
  std::vector<std::uint32_t> holders_;     // per orbit, its members held, with repeats
  std::vector<std::int64_t> weight_;       // per orbit, of each of its sets
  IndexedSet unheld_;                      // of orbits
  int unheldSubsets_ = 0;
  std::int64_t unheldWeight_ = 0;
};

}  // namespace drawmate::wheels
