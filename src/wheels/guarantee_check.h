// The proof of a wheel: every M numbers of the pool that could be drawn are
// tried, one by one, kept apart from the search so that nothing the search
// assumes can make a wheel pass.
//
// A ticket holds T numbers of a draw exactly when some T numbers of the draw
// lie together on the ticket (take any T of those it holds). So the check
// lists every set of T numbers that some ticket holds, as plain bitmasks,
// and asks of each draw whether one of its sets of T numbers is listed.
// That costs a few lookups per draw however many tickets there are, where
// trying every ticket against every draw would take minutes for the
// 593,775 tickets of 6 if 6 over 30 numbers.
#pragma once

#include <optional>

#include "wheels/wheel.h"

namespace drawmate::wheels {

// The first M numbers of the pool (in colexicographic order) that no ticket
// holds T of, or nothing when the wheel keeps its guarantee.
std::optional<NumberSet> firstUnmetDraw(const Wheel& wheel);

}  // namespace drawmate::wheels
