// The members, each kept as the image of every position.
#include "wheels/symmetry.h"

namespace drawmate::wheels {

Symmetry Symmetry::none(int poolSize) {
  return cycles(poolSize, 1);
}

Symmetry Symmetry::cycles(int poolSize, int cycleLength) {
  Symmetry symmetry;
  const int cycled = poolSize / cycleLength * cycleLength;
  for (int power = 0; power < cycleLength; ++power) {
    std::vector<NumberSet> to(static_cast<std::size_t>(poolSize));
    for (int position = 0; position < poolSize; ++position) {
      int image = position;
      if (position < cycled)
        image =
            position / cycleLength * cycleLength + (position % cycleLength + power) % cycleLength;
      to[static_cast<std::size_t>(position)] = NumberSet{1} << image;
    }
    symmetry.images_.push_back(std::move(to));
  }
  return symmetry;
}

Symmetry Symmetry::affine(int poolSize, int modulus, int multiplier) {
  Symmetry symmetry;
  int factor = 1;
  do {
    for (int shift = 0; shift < modulus; ++shift) {
      std::vector<NumberSet> to(static_cast<std::size_t>(poolSize));
      for (int position = 0; position < poolSize; ++position) {
        const int image = position < modulus ? (factor * position + shift) % modulus : position;
        to[static_cast<std::size_t>(position)] = NumberSet{1} << image;
      }
      symmetry.images_.push_back(std::move(to));
    }
    factor = factor * multiplier % modulus;
  } while (factor != 1);
  return symmetry;
}

}  // namespace drawmate::wheels
