// The table of binomials the rank is summed from, and every subset listed once
// in the order of its rank.
#include "wheels/subset_index.h"

#include "wheels/subsets.h"

namespace drawmate::wheels {

SubsetIndex::SubsetIndex(int poolSize, int k) : k_(k) {
  for (int n = 0; n <= kLargestPool; ++n)
    for (int j = 0; j <= kTicketSize; ++j)
      choose_[n][j] = static_cast<std::uint32_t>(binomial(n, j));
  subsets_.reserve(binomial(poolSize, k));
  forEachSubset(poolSize, k, [&](NumberSet set) {
    subsets_.push_back(set);
    return true;
  });
}

}  // namespace drawmate::wheels
