// A ticket of six numbers holds C(6, T) sets of T numbers; a swap of one
// number touches only those that contain it, C(5, T-1) on each side.
#include "wheels/subset_coverage.h"

#include "wheels/subsets.h"

namespace drawmate::wheels {

SubsetCoverage::SubsetCoverage(int poolSize, int t)
    : index_(poolSize, t), holders_(index_.size(), 0), unheld_(index_.size()) {}

void SubsetCoverage::add(NumberSet ticket) {
  forEachSubsetOf(ticket, threshold(), [&](NumberSet subset) {
    const std::uint32_t rank = index_.rank(subset);
    if (holders_[rank]++ == 0) unheld_.erase(rank);
  });
}

void SubsetCoverage::remove(NumberSet ticket) {
  forEachSubsetOf(ticket, threshold(), [&](NumberSet subset) {
    const std::uint32_t rank = index_.rank(subset);
    if (--holders_[rank] == 0) unheld_.insert(rank);
  });
}

void SubsetCoverage::swap(NumberSet from, NumberSet to) {
  const NumberSet left = from & ~to;
  const NumberSet joined = to & ~from;
  forEachSubsetOf(from & to, threshold() - 1, [&](NumberSet rest) {
    const std::uint32_t gone = index_.rank(rest | left);
    if (--holders_[gone] == 0) unheld_.insert(gone);
    const std::uint32_t come = index_.rank(rest | joined);
    if (holders_[come]++ == 0) unheld_.erase(come);
  });
}

int SubsetCoverage::costOfSwap(NumberSet from, NumberSet to) const {
  const NumberSet kept = from & to;
  const NumberSet left = from & ~to;
  const NumberSet joined = to & ~from;
  int change = 0;
  forEachSubsetOf(kept, threshold() - 1, [&](NumberSet rest) {
    if (holders_[index_.rank(rest | left)] == 1) ++change;
    if (holders_[index_.rank(rest | joined)] == 0) --change;
  });
  return change;
}

int SubsetCoverage::costOfRemoving(NumberSet ticket) const {
  int change = 0;
  forEachSubsetOf(ticket, threshold(), [&](NumberSet subset) {
    if (holders_[index_.rank(subset)] == 1) ++change;
  });
  return change;
}

int SubsetCoverage::gainOfAdding(NumberSet numbers) const {
  int gain = 0;
  forEachSubsetOf(numbers, threshold(), [&](NumberSet subset) {
    if (holders_[index_.rank(subset)] == 0) ++gain;
  });
  return gain;
}

}  // namespace drawmate::wheels
