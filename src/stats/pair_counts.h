// The pairs of balls that came out together most often in the history, with
// the count a fair draw gives every pair on average: each draw of k
// different balls out of N holds a named pair with the chance
// k(k-1) / (N(N-1)), so H draws give it H k(k-1) / (N(N-1)) times.
#pragma once

#include <span>
#include <vector>

#include "data/draw.h"
#include "stats/game_shape.h"

namespace drawmate {

struct PairCount {
  int low = 0;
  int high = 0;
  int count = 0;

  bool operator==(const PairCount&) const = default;
};

inline constexpr int kPairsShown = 10;

// The most frequent pairs among the drawn balls (main numbers and bonus),
// most frequent first, equal counts in ball order; pairs never drawn
// together are left out.
std::vector<PairCount> mostFrequentPairs(std::span<const Draw> history, const GameShape& game,
                                         int limit = kPairsShown);
double expectedPairCount(int draws, const GameShape& game);

}  // namespace drawmate
