// The orbits of the k-subsets of a pool under a symmetry, numbered as they
// are found: the ranks are walked in order and the first subset not yet
// seen is sent through every member of the group. A subset that some
// members fix is met again, so an orbit's size counts its distinct members
// only.
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/subset_index.h"
#include "wheels/symmetry.h"

namespace drawmate::wheels {

// The orbit of every subset, by rank; calls found(first member, size) for
// each orbit as it is numbered.
template <typename Found>
std::vector<std::uint32_t> numberOrbits(const SubsetIndex& index, const Symmetry& symmetry,
                                        Found&& found) {
  constexpr std::uint32_t kUnseen = ~std::uint32_t{0};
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

}  // namespace drawmate::wheels
