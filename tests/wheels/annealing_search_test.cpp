// The annealing at a fixed number of tickets: its counts, kept up move by
// move from the swapped ticket's sets alone, must be what a recount from
// its tickets finds, with and without a symmetry and for T < M; from
// tickets drawn at random it must reach a design of the smallest size there
// is; and at temperatures that suit 4 if 4 it must shrink a wheel the
// repair has left.
#include "wheels/annealing_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "wheels/draw_coverage.h"
#include "wheels/greedy_wheel.h"
#include "wheels/repair_search.h"
#include "wheels/subset_coverage.h"
#include "wheels/subsets.h"

namespace drawmate::wheels {
namespace {

std::vector<NumberSet> randomTickets(int poolSize, std::size_t count, SearchRandom& random) {
  std::vector<NumberSet> tickets;
  while (tickets.size() < count) {
    NumberSet ticket = 0;
    while (sizeOf(ticket) < kTicketSize) ticket |= NumberSet{1} << random.below(poolSize);
    tickets.push_back(ticket);
  }
  return tickets;
}

SubsetCoverage holding(int poolSize, int t, const Symmetry& symmetry,
                       const std::vector<NumberSet>& tickets) {
  SubsetCoverage coverage(poolSize, t, symmetry);
  for (NumberSet ticket : tickets) coverage.add(ticket);
  return coverage;
}

bool metByNone(NumberSet draw, int t, const std::vector<NumberSet>& tickets) {
  return std::none_of(tickets.begin(), tickets.end(),
                      [&](NumberSet ticket) { return sharedNumbers(ticket, draw) >= t; });
}

// The draws of M numbers that no ticket meets in T, found by looking at
// every one.
std::uint32_t unmetByLooking(int poolSize, Guarantee guarantee,
                             const std::vector<NumberSet>& tickets) {
  std::uint32_t unmet = 0;
  forEachSubset(poolSize, guarantee.drawn, [&](NumberSet draw) {
    unmet += metByNone(draw, guarantee.matched, tickets);
    return true;
  });
  return unmet;
}

// Too few tickets to complete the wheel, and hot enough that many moves
// cost more than they gain, so both kinds of move are made throughout.
constexpr CoolingSchedule kHot{.hottest = 2.0, .coldest = 0.5, .cooling = 0.9, .movesPerTicket = 1};

TEST(AnnealingSearchTest, ItsCountsAreWhatARecountFinds) {
  struct {
    const char* name;
    Symmetry symmetry;
  } cases[] = {
      {"no symmetry", Symmetry::none(14)},
      {"two cycles of seven", Symmetry::cycles(14, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SearchRandom random(3);
    const std::vector<NumberSet> start = randomTickets(14, 3, random);
    AnnealingSearch<SubsetCoverage> search(holding(14, 3, c.symmetry, start), start, random, kHot);
    for (int batch = 0; batch < 20; ++batch) {
      search.moves(500);
      const std::vector<NumberSet>& bases = search.tickets();
      EXPECT_EQ(search.coverage().unmetCount(), holding(14, 3, c.symmetry, bases).unmetCount());
      const std::vector<NumberSet> tickets = search.coverage().expand(bases);
      const std::uint32_t unmetSets = unmetByLooking(14, {3, 3}, tickets);
      // Without symmetry every orbit is one set; under it the count is in
      // orbits, each of at most seven sets.
      if (c.symmetry.order() == 1)
        EXPECT_EQ(search.coverage().unmetCount(), unmetSets);
      else
        EXPECT_LE(search.coverage().unmetCount(), unmetSets);
      for (std::uint32_t n = 0; n < search.coverage().unmetCount(); ++n)
        EXPECT_TRUE(metByNone(search.coverage().unmet(n), 3, tickets));
    }
  }
}

TEST(AnnealingSearchTest, ItsCountsOfUnmetDrawsAreWhatARecountFinds) {
  const Guarantee threeIfFive{3, 5};
  SearchRandom random(5);
  const std::vector<NumberSet> start = randomTickets(13, 2, random);
  DrawCoverage coverage(13, threeIfFive);
  for (NumberSet ticket : start) coverage.add(ticket);
  AnnealingSearch<DrawCoverage> search(std::move(coverage), start, random, kHot);
  for (int batch = 0; batch < 20; ++batch) {
    search.moves(200);
    const std::vector<NumberSet>& tickets = search.tickets();
    EXPECT_EQ(search.coverage().unmetCount(), unmetByLooking(13, threeIfFive, tickets));
    for (std::uint32_t n = 0; n < search.coverage().unmetCount(); ++n)
      EXPECT_TRUE(metByNone(search.coverage().unmet(n), 3, tickets));
  }
}

TEST(AnnealingSearchTest, FromRandomTicketsReachesTheSmallestDesign) {
  // C(12,6,3) = 15, the published minimum: 15 tickets drawn at random are
  // annealed until every set of three is held.
  SearchRandom random(1);
  const std::vector<NumberSet> start = randomTickets(12, 15, random);
  AnnealingSearch<SubsetCoverage> search(holding(12, 3, Symmetry::none(12), start), start, random,
                                         {.hottest = 1.0, .coldest = 0.05});
  for (int batch = 0; batch < 1000 && !search.complete(); ++batch) search.moves(500);
  ASSERT_TRUE(search.complete());
  EXPECT_EQ(search.tickets().size(), 15u);
  EXPECT_EQ(unmetByLooking(12, {3, 3}, search.tickets()), 0u);
}

TEST(AnnealingSearchTest, BetweenTheMeltAndTheFreezeTakesTicketsOffARepairedWheel) {
  // 4 if 4 over 15 numbers: the repair takes the greedy wheel down to 138
  // tickets, then the annealing goes on from there a ticket short each
  // time it is complete. At 0.5 to 0.05, reheated every fraction of a
  // second, that wheel melts and never completes again; at 0.25 to 0.15
  // it loses three more tickets in as many moves.
  SubsetCoverage coverage(15, 4, Symmetry::none(15));
  const std::vector<NumberSet> greedy = greedyTickets(coverage, 15);
  SearchRandom random(1);
  std::vector<NumberSet> repaired = greedy;
  RepairSearch<SubsetCoverage> repair(std::move(coverage), greedy, random);
  for (int batch = 0; batch < 100; ++batch) {
    if (repair.complete()) {
      repaired = repair.tickets();
      repair.dropTicket();
    }
    repair.moves(500);
  }
  AnnealingSearch<SubsetCoverage> search(holding(15, 4, Symmetry::none(15), repaired), repaired,
                                         random,
                                         {.hottest = 0.25, .coldest = 0.15, .movesPerTicket = 20});
  std::size_t smallest = repaired.size();
  for (int batch = 0; batch < 400; ++batch) {
    if (search.complete()) {
      smallest = search.tickets().size();
      search.dropTicket();
    }
    search.moves(500);
  }
  EXPECT_LT(smallest, repaired.size());
  EXPECT_EQ(search.coverage().unmetCount(),
            holding(15, 4, Symmetry::none(15), search.tickets()).unmetCount());
}

}  // namespace
}  // namespace drawmate::wheels
