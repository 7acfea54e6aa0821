// The search's bookkeeping for T if M with T < M (lotto designs such as
// 3 if 6): a draw of M numbers is met when some ticket holds T of them, that
// is when some set of T of its numbers lies within a ticket. So the tickets
// holding each set of T numbers are counted, and for each draw how many of
// its T-subsets are held; the draws with none are the cost.
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/guarantee.h"
#include "wheels/indexed_set.h"
#include "wheels/subset_index.h"
#include "wheels/swap_cost.h"

namespace drawmate::wheels {

class DrawCoverage {
 public:
  DrawCoverage(int poolSize, Guarantee guarantee);

  void add(NumberSet ticket);
  void remove(NumberSet ticket);
  // `from` becomes `to`, two tickets that differ in one number.
  void swap(NumberSet from, NumberSet to);

  std::uint32_t unmetCount() const { return unmetDraws_.size(); }
  // The n-th draw no ticket meets, n < unmetCount().
  NumberSet unmet(std::uint32_t n) const { return draws_.subset(unmetDraws_[n]); }
  int threshold() const { return parts_.subsetSize(); }
  // No symmetry here: every ticket stands for itself.
  template <typename Visit>
  void forEachImage(NumberSet target, Visit&& visit) const {
    visit(target);
  }
  std::uint32_t imageCount() const { return 1; }
  NumberSet image(NumberSet target, std::uint32_t) const { return target; }
  std::vector<NumberSet> expand(const std::vector<NumberSet>& tickets) const { return tickets; }
  double costUnit() const { return 1; }

  // As SubsetCoverage's; each tries the change and takes it back, so the
  // members of the unmet set may come back in another order.
  int costOfSwap(NumberSet from, NumberSet to);
  int costOfRemoving(NumberSet ticket);
  int gainOfAdding(NumberSet numbers);
  // Draws carry no weights: the weighted change is the plain one.
  SwapCost weighedCostOfSwap(NumberSet from, NumberSet to) {
    const int change = costOfSwap(from, to);
    return {change, change};
  }
  void weighUnmet() {}

  // The work done so far, in counts updated: a measure of the time spent
  // that does not depend on the machine, so that a search can budget it.
  // The tickets a search looks at beside it count too, at what they cost.
  std::uint64_t work() const { return work_ + looks_ / kLooksPerCount; }
  void countLooks(std::uint64_t tickets) { looks_ += tickets; }

 private:
  void partHeld(NumberSet part);
  void partDropped(NumberSet part);

  NumberSet pool_;
  SubsetIndex parts_;                    // the sets of T numbers
  SubsetIndex draws_;                    // the sets of M numbers
  std::vector<std::uint32_t> holders_;   // per part, the tickets that hold it
  std::vector<std::uint8_t> heldParts_;  // per draw, its parts held by a ticket
  IndexedSet unmetDraws_;
  std::uint64_t drawsPerPart_ = 0;
  std::uint64_t work_ = 0;
  std::uint64_t looks_ = 0;
  // A ticket looked at takes 4 to 5 ns, a count updated 13 to 17 (3 and
  // 5 if 6 over 26 numbers, 4 if 5 over 18, 4 if 6 over 30).
  static constexpr std::uint64_t kLooksPerCount = 3;
};

}  // namespace drawmate::wheels
