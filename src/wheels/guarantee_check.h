// The proof of a wheel: every M numbers of the pool that could be drawn are
// tried against the tickets, one by one. It is the definition of the
// guarantee written as a loop, kept apart from the search so that nothing
// the search assumes can make a wheel pass.
#pragma once

#include <optional>

#include "wheels/wheel.h"

namespace drawmate::wheels {

// The first M numbers of the pool (in colexicographic order) that no ticket
// holds T of, or nothing when the wheel keeps its guarantee.
std::optional<NumberSet> firstUnmetDraw(const Wheel& wheel);

}  // namespace drawmate::wheels
