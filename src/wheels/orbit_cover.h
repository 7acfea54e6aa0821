// The covering problem of a wheel that a symmetry maps onto itself, seen one
// level up: the orbits of tickets are the pieces to choose, each costing the
// tickets it has, and the orbits of sets of T numbers are what they must
// hold between them. Under the 126 maps x -> ax + b modulo 21 (a a power
// of 2) the problem of 4 if 4 over 21 numbers shrinks to 55 targets and 457
// pieces, small enough for a search to weigh every exchange of one piece
// for another at each step.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "wheels/symmetry.h"
#include "wheels/ticket.h"

namespace drawmate::wheels {

class OrbitCover {
 public:
  OrbitCover(int poolSize, int t, const Symmetry& symmetry);

  std::uint32_t targetCount() const { return static_cast<std::uint32_t>(holders_.size()); }
  std::uint32_t pieceCount() const { return static_cast<std::uint32_t>(cost_.size()); }
  // The tickets in a piece's orbit.
  std::uint32_t cost(std::uint32_t piece) const { return cost_[piece]; }
  // The orbits of targets a piece holds, and the pieces that hold a target.
  std::span<const std::uint32_t> targetsOf(std::uint32_t piece) const { return targets_[piece]; }
  std::span<const std::uint32_t> holdersOf(std::uint32_t target) const { return holders_[target]; }
  // Every ticket of the chosen pieces' orbits.
  std::vector<NumberSet> tickets(std::span<const std::uint32_t> pieces) const;

 private:
  Symmetry symmetry_;
  std::vector<NumberSet> base_;                      // per piece
  std::vector<std::uint32_t> cost_;                  // per piece
  std::vector<std::vector<std::uint32_t>> targets_;  // per piece
  std::vector<std::vector<std::uint32_t>> holders_;  // per target
};

}  // namespace drawmate::wheels
