// The search for a small wheel: the greedy wheel first, then local searches
// that take a ticket out and repair what it leaves unmet by swapping single
// numbers, one ticket fewer each time they succeed, several side by side on
// as many threads as asked. Its phases count moves, a budget worked out
// from the time limit and the threads, so that the same seed and threads
// make the same moves and find the same wheel on any machine fast enough to
// spend the budget in time. It stops when the budget is spent, at the lower bound
// (or a size the caller is content with), at the time limit, or when asked
// to. What it hands back is a candidate: only ProvenWheel::prove says
// whether it keeps the guarantee.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "wheels/wheel.h"

namespace drawmate::wheels {

struct SearchRequest {
  int poolSize = 0;
  Guarantee guarantee;
  std::chrono::milliseconds timeLimit{10'000};
  std::uint64_t seed = 1;
  // Stop once the best wheel has this many tickets or fewer; the lower bound
  // when it is smaller.
  std::size_t goodEnough = 0;
  // The time whose worth of moves the phases share out; the time limit when
  // zero. Longer than the time limit, the clock cuts the search short.
  std::chrono::milliseconds budgetTime{0};
  // The threads the contenders run on side by side; the same seed and jobs
  // make the same moves.
  int jobs = 1;
};

struct SearchProgress {
  std::chrono::milliseconds elapsed{};
  std::size_t bestSize = 0;
  std::uint64_t lowerBound = 0;
  // Until the time limit.
  std::chrono::milliseconds timeLeft{};
};

struct SearchHooks {
  // Polled whenever the contenders meet, after each slice of their work
  // (some twenty times a second; for T < M, whose moves take longer, some
  // three); true ends the search with the best wheel so far.
  std::function<bool()> stopRequested;
  // Called when they meet, at most ten times a second.
  std::function<void(const SearchProgress&)> progress;
};

struct SearchOutcome {
  Wheel best;
  std::size_t greedySize = 0;
  std::uint64_t lowerBound = 0;
  std::chrono::milliseconds timeToBest{};
  // The moves made (for T < M the work of the bookkeeping, the greedy
  // start's among it), and whether the time limit came before the budget was
  // spent (so that the same seed may end elsewhere on a busier machine).
  std::uint64_t moves = 0;
  bool cutShort = false;
  bool interrupted = false;
};

SearchOutcome searchWheel(const SearchRequest& request, const SearchHooks& hooks = {});

}  // namespace drawmate::wheels
