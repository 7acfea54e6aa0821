#include "wheels/orbit_cover.h"

#include <algorithm>

#include "wheels/subset_index.h"
#include "wheels/subset_orbits.h"
#include "wheels/subsets.h"

namespace drawmate::wheels {

OrbitCover::OrbitCover(int poolSize, int t, const Symmetry& symmetry) : symmetry_(symmetry) {
  const SubsetIndex targetIndex(poolSize, t);
  const std::vector<std::uint32_t> targetOrbit = numberOrbits(
      targetIndex, symmetry, [&](NumberSet, std::uint32_t) { holders_.emplace_back(); });
  const SubsetIndex ticketIndex(poolSize, kTicketSize);
  numberOrbits(ticketIndex, symmetry, [&](NumberSet base, std::uint32_t size) {
    const auto piece = static_cast<std::uint32_t>(cost_.size());
    base_.push_back(base);
    cost_.push_back(size);
    // The orbit holds a target's orbit when the base holds one of its sets.
    std::vector<std::uint32_t> held;
    forEachSubsetOf(
        base, t, [&](NumberSet subset) { held.push_back(targetOrbit[targetIndex.rank(subset)]); });
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    for (std::uint32_t target : held) holders_[target].push_back(piece);
    targets_.push_back(std::move(held));
  });
}

std::vector<NumberSet> OrbitCover::tickets(std::span<const std::uint32_t> pieces) const {
  std::vector<NumberSet> bases;
  for (std::uint32_t piece : pieces) bases.push_back(base_[piece]);
  return symmetry_.expand(bases);
}

}  // namespace drawmate::wheels
