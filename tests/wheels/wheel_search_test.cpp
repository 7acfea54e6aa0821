// The search against designs whose smallest size is known: tiny ones whose
// minimum this test finds by trying every set of tickets, and the four
// published ones. Every wheel it hands back must pass the proof.
#include "wheels/wheel_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "wheels/guarantee_check.h"
#include "wheels/proven_wheel.h"
#include "wheels/search_schedule.h"
#include "wheels/stored_covers.h"
#include "wheels/subsets.h"

namespace drawmate::wheels {
namespace {

using namespace std::chrono_literals;

// The fewest tickets that keep the guarantee, by trying every set of 1, 2,
// ... different tickets (a repeated ticket never helps).
std::size_t smallestByTryingEverySet(int poolSize, Guarantee guarantee) {
  std::vector<NumberSet> all;
  forEachSubset(poolSize, kTicketSize, [&](NumberSet ticket) {
    all.push_back(ticket);
    return true;
  });
  const auto allCount = static_cast<int>(all.size());
  for (int size = 1; size <= allCount; ++size) {
    bool found = false;
    forEachSubset(allCount, size, [&](NumberSet chosen) {
      Wheel wheel{poolSize, guarantee, {}};
      for (int i = 0; i < allCount; ++i)
        if (chosen & (NumberSet{1} << i)) wheel.tickets.push_back(all[static_cast<std::size_t>(i)]);
      found = !firstUnmetDraw(wheel);
      return !found;
    });
    if (found) return static_cast<std::size_t>(size);
  }
  return all.size();
}

TEST(WheelSearchTest, ReachesTheMinimumOfTinyDesigns) {
  struct {
    int poolSize;
    Guarantee guarantee;
  } cases[] = {
      {7, {2, 2}}, {7, {4, 4}}, {8, {2, 2}}, {8, {3, 3}}, {8, {3, 4}}, {8, {4, 5}}, {8, {2, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.poolSize) + " numbers, " + guaranteeText(c.guarantee));
    const SearchOutcome outcome = searchWheel({c.poolSize, c.guarantee, 300ms});
    EXPECT_EQ(outcome.best.tickets.size(), smallestByTryingEverySet(c.poolSize, c.guarantee));
    EXPECT_TRUE(ProvenWheel::prove(outcome.best));
  }
}

TEST(WheelSearchTest, ReachesPublishedMinimaAndBestKnownSizes) {
  struct {
    int poolSize;
    int t;
    std::size_t size;
  } cases[] = {
      {12, 3, 15},  // C(12,6,3), the minimum
      {10, 4, 20},  // C(10,6,4), the minimum
      {12, 4, 41},  // C(12,6,4), the best known
      {22, 3, 77},  // C(22,6,3), the minimum, found only under two cycles of eleven
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.poolSize) + " numbers, " + std::to_string(c.t));
    // Stops as soon as it gets there, within the moves of the default 10 s;
    // the long limit is for slow builds, which make them more slowly.
    const SearchOutcome outcome = searchWheel({.poolSize = c.poolSize,
                                               .guarantee = {c.t, c.t},
                                               .timeLimit = 120s,
                                               .goodEnough = c.size,
                                               .budgetTime = 10s});
    EXPECT_EQ(outcome.best.tickets.size(), c.size);
    EXPECT_GT(outcome.greedySize, c.size);
    EXPECT_TRUE(ProvenWheel::prove(outcome.best));
  }
}

// The covers the search cannot find within a player's time are stored, and
// it starts from them on every seed: 3 if 3 over 16, 19 and 20 numbers.
TEST(WheelSearchTest, StartsFromTheStoredCoversOfThreeIfThree) {
  struct {
    int poolSize;
    std::size_t size;
  } cases[] = {{16, 38}, {19, 60}, {20, 70}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.poolSize) + " numbers");
    EXPECT_EQ(storedCover(c.poolSize, {3, 3}).size(), c.size);
    for (const std::uint64_t seed : {1u, 2u}) {
      const SearchOutcome outcome = searchWheel({.poolSize = c.poolSize,
                                                 .guarantee = {3, 3},
                                                 .timeLimit = 120s,
                                                 .seed = seed,
                                                 .goodEnough = c.size,
                                                 .budgetTime = 10s});
      EXPECT_EQ(outcome.best.tickets.size(), c.size);
      EXPECT_LT(outcome.moves, 1'000u);
      EXPECT_TRUE(ProvenWheel::prove(outcome.best));
    }
  }
  EXPECT_TRUE(storedCover(21, {4, 4}).empty());
  EXPECT_TRUE(storedCover(21, {3, 3}).empty());
}

// 4 if 4 over 17, 19 and 20 numbers: the best wheels of the search's own
// seeds, so that every seed gets at least as small a wheel (seed 2 ended at
// 420 tickets over 20 numbers, seed 5 at 210 over 17).
TEST(WheelSearchTest, StartsFromTheStoredWheelsOfFourIfFour) {
  struct {
    int poolSize;
    std::size_t size;
  } cases[] = {{17, 188}, {19, 334}, {20, 396}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.poolSize) + " numbers");
    EXPECT_EQ(storedCover(c.poolSize, {4, 4}).size(), c.size);
    const SearchOutcome outcome = searchWheel({.poolSize = c.poolSize,
                                               .guarantee = {4, 4},
                                               .timeLimit = 120s,
                                               .seed = 2,
                                               .goodEnough = c.size,
                                               .budgetTime = 10s});
    EXPECT_EQ(outcome.best.tickets.size(), c.size);
    EXPECT_TRUE(ProvenWheel::prove(outcome.best));
  }
}

// 4 if 4 over 19 to 22 numbers within a tenth of the best known (325, 382,
// 484 and 580 tickets), on the default seed and the moves of 10 s.
TEST(WheelSearchTest, FourIfFourComesWithinATenthOfTheBestKnown) {
  struct {
    int poolSize;
    std::size_t bestKnown;
  } cases[] = {{19, 325}, {20, 382}, {21, 484}, {22, 580}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.poolSize) + " numbers");
    const std::size_t within = c.bestKnown * 11 / 10;
    const SearchOutcome outcome = searchWheel({.poolSize = c.poolSize,
                                               .guarantee = {4, 4},
                                               .timeLimit = 120s,
                                               .goodEnough = within,
                                               .budgetTime = 10s});
    EXPECT_LE(outcome.best.tickets.size(), within);
    EXPECT_TRUE(ProvenWheel::prove(outcome.best));
  }
}

TEST(WheelSearchTest, TheSameSeedFindsTheSameWheel) {
  const SearchRequest request{
      .poolSize = 12, .guarantee = {4, 4}, .timeLimit = 60s, .seed = 7, .goodEnough = 44};
  EXPECT_EQ(searchWheel(request).best.tickets, searchWheel(request).best.tickets);
}

// The phases count moves (for T < M the work of the bookkeeping), so a
// search that spends its budget before its time limit ends makes the same
// moves from the same seed and jobs, on pools that keep it searching to the
// end of its budget and through the races of the symmetries (for 4 if 4
// the orbit covers' too), whatever the timing of the threads its
// contenders run on.
TEST(WheelSearchTest, ASearchThatSpendsItsBudgetInTimeIsRepeatedByItsSeed) {
  for (const Guarantee guarantee : {Guarantee{3, 3}, Guarantee{4, 4}, Guarantee{4, 5}}) {
    for (const int jobs : {1, 3}) {
      SCOPED_TRACE(guaranteeText(guarantee) + ", jobs " + std::to_string(jobs));
      const SearchRequest request{.poolSize = 14,
                                  .guarantee = guarantee,
                                  .timeLimit = 120s,
                                  .seed = 3,
                                  .budgetTime = 300ms,
                                  .jobs = jobs};
      const SearchOutcome first = searchWheel(request);
      const SearchOutcome second = searchWheel(request);
      EXPECT_FALSE(first.cutShort);
      EXPECT_FALSE(second.cutShort);
      EXPECT_GT(first.moves, 0u);
      EXPECT_EQ(first.moves, second.moves);
      EXPECT_EQ(first.best.tickets, second.best.tickets);
      EXPECT_GT(first.best.tickets.size(), first.lowerBound);
      EXPECT_TRUE(ProvenWheel::prove(first.best));
    }
  }
}

// A repair's move over the draws of 3 if 6 costs many slices' worth of
// work; the search still spends its budget and no more than the last move
// of each phase beyond it (before, it spent a move a slice, 1.26 times its
// budget over 18 numbers, 4.5 times at 26 numbers and 10 s), so that the
// budget of the time limit fits within it.
TEST(WheelSearchTest, ALottoDesignSpendsItsBudgetOfWorkAndNoMore) {
  const Guarantee guarantee{3, 6};
  const double budget = scheduleFor(18, guarantee).rates.repair * 1.0;
  for (const int jobs : {1, 3}) {
    SCOPED_TRACE("jobs " + std::to_string(jobs));
    const SearchOutcome outcome = searchWheel({.poolSize = 18,
                                               .guarantee = guarantee,
                                               .timeLimit = 120s,
                                               .budgetTime = 1s,
                                               .jobs = jobs});
    EXPECT_FALSE(outcome.cutShort);
    EXPECT_GT(static_cast<double>(outcome.moves), 0.9 * budget);
    EXPECT_LT(static_cast<double>(outcome.moves), 1.05 * budget * jobs);
    EXPECT_TRUE(ProvenWheel::prove(outcome.best));
  }
}

TEST(WheelSearchTest, TheTimeLimitCutsShortASearchWhoseBudgetItCannotSpend) {
  const SearchOutcome outcome =
      searchWheel({.poolSize = 20, .guarantee = {4, 4}, .timeLimit = 200ms, .budgetTime = 600s});
  EXPECT_TRUE(outcome.cutShort);
  EXPECT_LT(outcome.best.tickets.size(), outcome.greedySize);
  EXPECT_TRUE(ProvenWheel::prove(outcome.best));
}

// Weighed to its end, the greedy wheel of 2 if 6 over 30 numbers does 117
// million counts of work (seconds); within a budget of a thousandth of that
// the search cuts it short, and still hands back a wheel that keeps the
// guarantee. Counted in work, not time, so that a busy machine does not
// decide it.
TEST(WheelSearchTest, TheGreedyStartOfALargeLottoDesignKeepsToTheBudget) {
  const SearchOutcome outcome =
      searchWheel({.poolSize = 30, .guarantee = {2, 6}, .timeLimit = 120s, .budgetTime = 100ms});
  EXPECT_FALSE(outcome.cutShort);
  EXPECT_LT(outcome.moves, 50'000'000u);
  EXPECT_TRUE(ProvenWheel::prove(outcome.best));
}

TEST(WheelSearchTest, AStopRequestEndsTheSearchWithTheBestWheelSoFar) {
  SearchHooks hooks;
  hooks.stopRequested = [] { return true; };
  const auto started = std::chrono::steady_clock::now();
  const SearchOutcome outcome =
      searchWheel({.poolSize = 20, .guarantee = {4, 4}, .timeLimit = 60s}, hooks);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
  EXPECT_TRUE(outcome.interrupted);
  EXPECT_LE(outcome.best.tickets.size(), outcome.greedySize);
  EXPECT_TRUE(ProvenWheel::prove(outcome.best));
}

}  // namespace
}  // namespace drawmate::wheels
