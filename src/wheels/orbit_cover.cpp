// Orbits are found by walking the ranks in order and sending the first set
// not yet seen through every member of the group; a set that some members
// fix is met again, so an orbit counts its distinct members only.
#include "wheels/orbit_cover.h"

#include <algorithm>

#include "wheels/subset_index.h"
#include "wheels/subsets.h"

namespace drawmate::wheels {
namespace {

constexpr std::uint32_t kUnseen = ~std::uint32_t{0};

// The orbit of every k-subset, by rank; calls found(first member, size) for
// each orbit as it is numbered.
template <typename Found>
std::vector<std::uint32_t> orbitsOf(const SubsetIndex& index, const Symmetry& symmetry,
                                    Found&& found) {
  std::vector<std::uint32_t> orbitOf(index.size(), kUnseen);
  std::uint32_t orbits = 0;
  for (std::uint32_t rank = 0; rank < index.size(); ++rank) {
    if (orbitOf[rank] != kUnseen) continue;
    std::uint32_t size = 0;
    for (int member = 0; member < symmetry.order(); ++member) {
      std::uint32_t& orbit = orbitOf[index.rank(symmetry.image(index.subset(rank), member))];
      if (orbit != kUnseen) continue;
      orbit = orbits;
      ++size;
    }
    found(index.subset(rank), size);
    ++orbits;
  }
  return orbitOf;
}

}  // namespace

OrbitCover::OrbitCover(int poolSize, int t, const Symmetry& symmetry) : symmetry_(symmetry) {
  const SubsetIndex targetIndex(poolSize, t);
  const std::vector<std::uint32_t> targetOrbit =
      orbitsOf(targetIndex, symmetry, [&](NumberSet, std::uint32_t) { holders_.emplace_back(); });
  const SubsetIndex ticketIndex(poolSize, kTicketSize);
  orbitsOf(ticketIndex, symmetry, [&](NumberSet base, std::uint32_t size) {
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
  std::vector<NumberSet> tickets;
  for (std::uint32_t piece : pieces) {
    const std::size_t first = tickets.size();
    for (int member = 0; member < symmetry_.order(); ++member) {
      const NumberSet image = symmetry_.image(base_[piece], member);
      if (std::find(tickets.begin() + static_cast<std::ptrdiff_t>(first), tickets.end(), image) ==
          tickets.end())
        tickets.push_back(image);
    }
  }
  return tickets;
}

}  // namespace drawmate::wheels
