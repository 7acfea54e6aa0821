// How few tickets a wheel can have, so that the search knows when to stop and
// the player sees how close the result is.
#pragma once

#include <cstdint>

#include "wheels/guarantee.h"

namespace drawmate::wheels {

// Schönheim's bound for the covering design C(v, k, t):
// ceil(v/k * ceil((v-1)/(k-1) * ... ceil((v-t+1)/(k-t+1)))).
std::uint64_t schoenheimBound(int v, int k, int t);

// The counting bound for T if M: every draw of M numbers of the pool must be
// among those a ticket meets in T numbers, so the tickets are at least the
// draws over the draws one ticket meets.
std::uint64_t countingBound(int v, Guarantee guarantee);

// The bound the player is shown: Schönheim's for T = M, where the guarantee
// is the covering design C(v, 6, T); the counting bound for T < M.
std::uint64_t wheelLowerBound(int v, Guarantee guarantee);

}  // namespace drawmate::wheels
