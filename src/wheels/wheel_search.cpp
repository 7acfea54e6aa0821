// The search works on any bookkeeping that counts unmet targets (the sets
// of T numbers for T if T, the draws for T if M). Each phase takes a
// complete wheel, drops the ticket it misses least and lets a local search
// mend what that leaves unmet, one ticket fewer each time it succeeds: the
// tabu repair (repair_search.h), whose try that takes too long starts again
// from the last complete wheel with another ticket dropped, or the
// annealing at a fixed number of tickets (annealing_search.h).
//
// Under a symmetry the searches move base tickets, each standing for its
// orbit, and a target may be met by any image of a base (the bookkeeping
// knows the orbits). Which symmetry suits a pool differs from one size to
// the next and shows only after a while, so for T if T the search races
// them: every candidate group gets its own greedy start and an equal
// number of moves a round, and the better ones by size go on to the next
// round with more moves each (keptAfterRound). For 4 if 4 a race of the
// same shape comes first, of covers by whole orbits under the maps
// x -> ax + b (orbit_cover.h), each searched one level up, where an orbit
// of tickets is one piece. The phases: the repair without symmetry, the
// races, and the rest without symmetry again from the best wheel so far.
//
// For T if T the phases and the race's rounds count moves, not time: a
// budget of moves per phase worked out from the time at fixed rates, so
// that a run spent within its time limit is repeated exactly by its seed.
// The clock remains the hard limit. For T < M the phases still end at
// shares of the time: a move there costs a hundred times more at 3 if 6
// over 20 numbers (30 a second) than at 3 if 4 over 18 (2,300), so no one
// rate would fit.
//
// For 3 if 3 the last phase is the annealing instead, from half the time:
// measured on 13 to 21 numbers with two to five seeds, that did a ticket
// or two better at 16 and 17 numbers (now and then four at 20) and no
// worse beyond the noise of a timed run on the others. Annealing
// contenders in the race under each symmetry won nothing there and slowed
// the race down. For 4 if 4 the annealing has only the second half of the
// last phase, after the whole race and a repair: the race is where its
// best wheels come from, and from the race's best the annealing, at its
// own cooler temperatures, took up to 7 tickets off the wheels of 19 to 22
// numbers in two seconds where the repair took up to 3 (none either way on
// 13 to 18). For 5 if 5 and 6 if 6 the
// repair alone searches. For T < M, whose bookkeeping has no symmetry, the
// repair has the first half and the annealing the second: for 3 if 6 over
// 24 to 30 numbers that came out 2 to 5 tickets smaller (34 or 35 instead
// of 38 at 26 numbers), one larger at 20 numbers (14 or 15 instead of 13
// or 14), and within two tickets either way on 3 if 4, 3 if 5, 4 if 5,
// 4 if 6 and 5 if 6 over 15 to 22 numbers.
#include "wheels/wheel_search.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <numeric>

#include "wheels/annealing_search.h"
#include "wheels/draw_coverage.h"
#include "wheels/greedy_wheel.h"
#include "wheels/lower_bound.h"
#include "wheels/orbit_cover.h"
#include "wheels/orbit_cover_search.h"
#include "wheels/repair_search.h"
#include "wheels/search_random.h"
#include "wheels/subset_coverage.h"
#include "wheels/symmetry.h"

namespace drawmate::wheels {
namespace {

using Clock = std::chrono::steady_clock;

// A move over the draws of a T < M guarantee touches every draw the
// changed ticket meets (some 30 ms for 3 if 6 over 20 numbers), so the clock
// is read after each; over T-subsets a move takes a fraction of a
// microsecond, and reading the clock after each would cost more than it.
template <typename Coverage>
constexpr int kMovesBetweenPolls = 64;
template <>
constexpr int kMovesBetweenPolls<DrawCoverage> = 1;
constexpr auto kProgressEvery = std::chrono::milliseconds(100);
// An orbit cover's step looks at a few thousand to some hundred thousand
// targets.
constexpr std::uint64_t kWorkBetweenPolls = 200'000;

// Shares of the budget (the time limit for T < M): the first repair
// without symmetry, then the race of the symmetric ones; the last phase has
// the rest. The race finds
// its best wheels within its first few seconds, so where the annealing
// takes the last phase of 3 if 3 or T < M it starts at half the time.
constexpr double kFirstShare = 0.1;
constexpr double kSymmetricShare = 0.7;
// Where the orbit covers are raced, their share of the symmetric one. With
// 0.2 the group whose cover has 633 tickets at 22 numbers was often out of
// the race before it found it (649 then, on two seeds of five); with 0.5
// the rotations, whose wheels are the best at 13 to 15 and 17 numbers, had
// too few moves (91 instead of 80 at 14 on one seed of five).
constexpr double kOrbitCoverShare = 0.4;
constexpr double kAnnealingFrom = 0.5;
// A repair that has not succeeded in this share of the budget (of the time
// limit for T < M) starts again from the last complete wheel. The annealing
// needs no such restart: it starts hot again each time it has gone cold.
constexpr double kRestartShare = 0.05;
// The annealing's temperatures, in targets per move: the wheel
// has every ticket to move, so a temperature lasts one move per ticket.
// Starting it at 1 did worse on every pool tried; cooler or slower
// schedules than this one changed nothing beyond the noise.
constexpr CoolingSchedule kAnnealingSchedule{
    .hottest = 0.5, .coldest = 0.05, .cooling = 0.999, .movesPerTicket = 1};
// For 4 if 4 a wheel melts above about 0.4: a move there meets one set at
// the price of four others on average, and from the repair's wheel one
// ticket short the count of unmet sets drifts off to a hundred at 0.4
// (20 numbers) and three hundred at 0.8 (18 numbers). Reheated to 0.5 every
// fraction of a second, the schedule above took not one ticket off those
// wheels of 15 to 22 numbers in five seconds. Below about 0.1 the wheel
// freezes. In between the annealing is mostly a walk over swaps that cost
// nothing, which frees a ticket now and then; the slower cooling keeps it
// there, some ten thousand moves a ticket per cycle. A start set from the
// cost changes seen, so that half the moves that cost more are made,
// comes out at about 6, deep in the melt.
constexpr CoolingSchedule kFourIfFourSchedule{
    .hottest = 0.25, .coldest = 0.15, .cooling = 0.999, .movesPerTicket = 20};
// For 4 if 4 the repair still has the first half of the last phase: a
// wheel the race left where no swap is free, the annealing cannot mend (at
// 14 numbers the repair took a wheel of 91 tickets to 80 within half a
// second, the annealing not one ticket in two), and the repair's gains
// come in its first moves.
constexpr double kFourIfFourAnnealingFrom = 0.9;
// The T if T the annealing works on from half the time: up to this T.
constexpr int kMostMatchedForAnnealing = 3;
// The groups raced: cycles of one length over as much of the pool as they
// fit, leaving at most this many numbers fixed (more did worse on every
// pool of 13 to 22 numbers tried).
constexpr int kMostFixedNumbers = 3;
constexpr int kShortestCycle = 5;

// How the search ends, in shares of the time: the race (the first repair
// for T < M) ends at `from`, the repair without symmetry has until
// `annealingFrom`, and the annealing the rest (none at 1).
struct LastPhase {
  double from = kFirstShare + kSymmetricShare;
  double annealingFrom = 1;
  CoolingSchedule schedule;
};

LastPhase lastPhaseFor(Guarantee guarantee) {
  if (guarantee.matched < guarantee.drawn || guarantee.matched <= kMostMatchedForAnnealing)
    return {kAnnealingFrom, kAnnealingFrom, kAnnealingSchedule};
  if (guarantee.matched == 4)
    return {kFirstShare + kSymmetricShare, kFourIfFourAnnealingFrom, kFourIfFourSchedule};
  return {};
}

std::vector<Symmetry> racedSymmetries(int poolSize) {
  std::vector<Symmetry> symmetries;
  for (int length = kShortestCycle; length <= poolSize; ++length)
    if (poolSize % length <= kMostFixedNumbers)
      symmetries.push_back(Symmetry::cycles(poolSize, length));
  return symmetries;
}

// For 4 if 4 the orbit covers are raced first, under the maps x -> ax + b
// modulo n for n from the pool's size down to kMostFixedNumbers fewer, one
// group for each set of powers a runs over (those of 3 and of 7 modulo 20
// are the same four). Their best covers stood within 10 % of the best
// known at 19 to 22 numbers (356, 420, 504 and 633 tickets), where the
// rotations raced by base tickets came out 10 to 20 % above, and at the
// best known at 16 and 18 numbers; for 3 if 3 they came out larger than
// the rotations at every pool of 13 to 22 numbers.
bool racesOrbitCovers(Guarantee guarantee) {
  return guarantee.matched == 4 && guarantee.drawn == 4;
}

// Groups of more than this many maps per number of the pool make orbits so
// long that their covers come out coarse: none of the best covers of 13 to
// 22 numbers came from one (504 tickets at 21 numbers come from 126 maps,
// six per number), and leaving them out gives the others more of the race.
constexpr int kLargestGroupPerNumber = 6;

// The powers of a multiplier modulo n, as a set of residues.
std::uint64_t powersOf(int multiplier, int modulus) {
  std::uint64_t powers = 0;
  int power = 1;
  do {
    powers |= std::uint64_t{1} << power;
    power = power * multiplier % modulus;
  } while (power != 1);
  return powers;
}

std::vector<Symmetry> racedAffineGroups(int poolSize) {
  std::vector<Symmetry> groups;
  for (int modulus = poolSize; modulus >= std::max(kShortestCycle, poolSize - kMostFixedNumbers);
       --modulus) {
    std::vector<std::uint64_t> seen;
    for (int multiplier = 1; multiplier < modulus; ++multiplier) {
      if (std::gcd(multiplier, modulus) != 1) continue;
      const std::uint64_t powers = powersOf(multiplier, modulus);
      if (std::find(seen.begin(), seen.end(), powers) != seen.end()) continue;
      seen.push_back(powers);
      if (modulus * std::popcount(powers) > kLargestGroupPerNumber * poolSize) continue;
      groups.push_back(Symmetry::affine(poolSize, modulus, multiplier));
    }
  }
  return groups;
}

// How many rotations the race keeps after a round. For 4 if 4: three
// quarters after the first, half after the others, and never fewer than
// the last three, which go on together to the end. A rotation's wheel shrinks in jumps of a
// whole orbit, and one that has not jumped yet looks no better after a
// round than one that never will; the rotation whose jump decided between
// 188 and 210 tickets at 17 numbers (cycles of 8) or 122 and 130 at 15
// (cycles of 5) often jumped only in the third or fourth round. Measured
// over seeds 1 to 5 at 15, 17, 18 and 20 numbers, keeping every rotation to
// the end did worse at 18 and 20 numbers (the leaders' moves went to the
// others), a finer judge (the size a rotation's try is heading for, by the
// share of its unmet sets it has met) did no better than the size, and
// keeping half after every round down to one or two lost the jumps.
// For 3 if 3 the same did worse (a median of 40 tickets at 16 numbers over
// seeds 1 to 5 where halving down to one keeps 38), so there, and for
// 5 if 5 and 6 if 6, the race halves as before.
struct RaceCut {
  bool keepsThreeQuartersFirst = false;
  std::size_t fewestKept = 1;
};
constexpr RaceCut kFourIfFourCut{true, 3};

RaceCut raceCutFor(Guarantee guarantee) {
  return guarantee.matched == 4 ? kFourIfFourCut : RaceCut{};
}

std::size_t keptAfterRound(const RaceCut& cut, int round, std::size_t left) {
  const std::size_t kept =
      round == 0 && cut.keepsThreeQuartersFirst ? (left * 3 + 3) / 4 : (left + 1) / 2;
  return std::max(kept, std::min(left, cut.fewestKept));
}

// The rounds down to the last few, and where they are more than one, one
// more that they run together.
int raceRounds(const RaceCut& cut, std::size_t contenders) {
  int rounds = 1;
  for (std::size_t left = contenders; left > std::min(contenders, cut.fewestKept);
       left = keptAfterRound(cut, rounds - 1, left))
    ++rounds;
  return cut.fewestKept > 1 ? rounds + 1 : rounds;
}

std::chrono::milliseconds share(std::chrono::milliseconds limit, double fraction) {
  return std::chrono::milliseconds(
      static_cast<std::int64_t>(static_cast<double>(limit.count()) * fraction));
}

// Moves a second on one core for T if T, rounded down from the slowest pool
// of 13 to 22 numbers, measured with ten or more searches side by side on a
// 15-core machine with other work. For 4 if 4 and above that is 22 numbers:
// the repair without symmetry made 44,000 there (84,000 at 15 numbers),
// the repair under a rotation in the race 21,000 to 27,000 by rotation
// (half that before a swap under a rotation was weighed without making
// it, when the clock cut every search of 20 to 22 numbers short), the
// annealing 3 million (4.5). For 3 if 3 a move costs about half as much:
// 71,000, 44,000 at 21 numbers and 5.5 to 6 million. So the budget worked
// out from the time limit is spent within it on such a machine for pools
// up to 22 numbers (4 if 4 over 22 numbers in about 8 s). Beyond 22
// numbers, or on a slower machine, the clock may cut the search short.
// The orbit covers' search counts its work in targets looked at: 110 to
// 220 million a second on one search alone, by group and pool, from 13 to
// 22 numbers.
struct MoveRates {
  double repair;
  double race;
  double annealing;
  double orbitCover = 0;
};
constexpr MoveRates kMoveRatesUpToThree{60'000, 25'000, 5'000'000};
constexpr MoveRates kMoveRatesFromFour{35'000, 18'000, 2'500'000, 130'000'000};

// At the rates of 22 numbers a smaller pool of 4 if 4 and above spent its
// budget in half the time or less (13 numbers in 3 to 4 s of 10), and the
// race, whose rotation that finally wins may jump only after thousands of
// moves, is where more moves pay: over seeds 1 to 5 at twice the budget,
// 13 numbers came out at 66 tickets every time instead of 66 or 67, 14 at
// 80 four times instead of once, 17 at 188 three times instead of never.
// The smaller pools therefore get the moves of their own speed, rounded
// down from the elapsed time of searches side by side (at twice the rates
// 15 and 16 numbers now and then ran out of time). For 3 if 3 the budget
// already takes 60 to 95 % of the time wherever the search does not reach
// the lower bound first.
double poolSpeedUp(int poolSize, Guarantee guarantee) {
  if (guarantee.matched <= 3) return 1;
  if (poolSize <= 14) return 2;
  if (poolSize <= 16) return 1.75;
  if (poolSize <= 18) return 1.5;
  if (poolSize <= 20) return 1.25;
  return 1;
}

MoveRates moveRatesFor(int poolSize, Guarantee guarantee) {
  const MoveRates rates = guarantee.matched <= 3 ? kMoveRatesUpToThree : kMoveRatesFromFour;
  const double speedUp = poolSpeedUp(poolSize, guarantee);
  return {rates.repair * speedUp, rates.race * speedUp, rates.annealing * speedUp,
          rates.orbitCover};
}

// One local search with what its phase keeps between slices of moves.
template <typename Search>
struct Contender {
  Search search;
  std::vector<NumberSet> lastComplete;
  std::uint64_t movesSinceComplete = 0;
  std::chrono::milliseconds completeAt{0};
  std::size_t bestSize = 0;
};

// Where a phase ends: after so many moves, or at a time since the start,
// whichever comes first.
struct PhaseEnd {
  std::uint64_t moves = std::numeric_limits<std::uint64_t>::max();
  std::chrono::milliseconds at = std::chrono::milliseconds::max();
};

template <typename Search>
constexpr bool kRestartsFromLastComplete = true;
template <typename Coverage>
constexpr bool kRestartsFromLastComplete<AnnealingSearch<Coverage>> = false;

// What every phase of one search shares: the request, the best wheel so far,
// the budget of moves and the clock.
class SearchRun {
 public:
  SearchRun(const SearchRequest& request, const SearchHooks& hooks)
      : request_(request), hooks_(hooks), random_(request.seed), start_(Clock::now()) {
    outcome_.lowerBound = wheelLowerBound(request.poolSize, request.guarantee);
    outcome_.best = {request.poolSize, request.guarantee, {}};
    enough_ = std::max<std::size_t>(request.goodEnough, outcome_.lowerBound);
    budgetSeconds_ = std::chrono::duration<double>(
                         request.budgetTime.count() > 0 ? request.budgetTime : request.timeLimit)
                         .count();
    restartMoves_ =
        movesFor(kRestartShare, moveRatesFor(request.poolSize, request.guarantee).repair);
    restartTime_ = share(request.timeLimit, kRestartShare);
  }

  SearchOutcome outcome() const { return outcome_; }
  bool over() const {
    return ended_ || (!outcome_.best.tickets.empty() && outcome_.best.tickets.size() <= enough_);
  }
  std::chrono::milliseconds elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
  }

  // The moves a share of the budget's time is worth at a rate.
  std::uint64_t movesFor(double fraction, double movesPerSecond) const {
    return static_cast<std::uint64_t>(budgetSeconds_ * fraction * movesPerSecond);
  }
  // The end of a phase that ends at a share of the time limit.
  PhaseEnd timeShare(double fraction) const { return {.at = share(request_.timeLimit, fraction)}; }

  template <typename Coverage>
  void greedyStart() {
    Coverage coverage = fresh<Coverage>(Symmetry::none(request_.poolSize));
    outcome_.best.tickets = greedyTickets(coverage, request_.poolSize);
    outcome_.greedySize = outcome_.best.tickets.size();
    outcome_.timeToBest = elapsed();
  }

  // Repairs the best wheel so far without symmetry until `end`.
  template <typename Coverage>
  void repairWithoutSymmetry(PhaseEnd end) {
    Coverage coverage = fresh<Coverage>(Symmetry::none(request_.poolSize));
    for (NumberSet ticket : outcome_.best.tickets) coverage.add(ticket);
    Contender<RepairSearch<Coverage>> contender{
        RepairSearch<Coverage>(std::move(coverage), outcome_.best.tickets, random_), {}};
    advance(contender, end);
  }

  // Anneals the best wheel so far without symmetry until `end`, from one
  // ticket fewer as soon as it is complete.
  template <typename Coverage>
  void annealWithoutSymmetry(PhaseEnd end, const CoolingSchedule& schedule) {
    Coverage coverage = fresh<Coverage>(Symmetry::none(request_.poolSize));
    for (NumberSet ticket : outcome_.best.tickets) coverage.add(ticket);
    Contender<AnnealingSearch<Coverage>> contender{
        AnnealingSearch<Coverage>(std::move(coverage), outcome_.best.tickets, random_, schedule),
        {}};
    advance(contender, end);
  }

  // Races the orbit covers under the affine groups for `budget` of their
  // work, halving the field after every round as the rotations' race does.
  void raceOrbitCovers(std::uint64_t budget) {
    std::vector<std::unique_ptr<Covering>> contenders;
    for (const Symmetry& group : racedAffineGroups(request_.poolSize)) {
      if (over() || !poll()) return;
      contenders.push_back(std::make_unique<Covering>(request_.poolSize, request_.guarantee.matched,
                                                      group, random_));
      recordCover(*contenders.back());
    }
    race(contenders, budget, kFourIfFourCut);
  }

  // Races the symmetries for `budget` moves: each round gives an equal share
  // of the budget to every contender still in it and keeps the better half.
  void raceSymmetries(std::uint64_t budget) {
    std::vector<std::unique_ptr<Repairing>> contenders;
    for (const Symmetry& symmetry : racedSymmetries(request_.poolSize)) {
      if (over()) return;
      SubsetCoverage coverage = fresh<SubsetCoverage>(symmetry);
      std::vector<NumberSet> start = greedyTickets(coverage, request_.poolSize);
      contenders.push_back(std::make_unique<Repairing>(Repairing{
          RepairSearch<SubsetCoverage>(std::move(coverage), std::move(start), random_), {}}));
    }
    race(contenders, budget, raceCutFor(request_.guarantee));
  }

 private:
  // Gives every contender still in the race an equal share of a round's
  // budget, then keeps the smaller ones by the best wheel each has found.
  template <typename Racer>
  void race(std::vector<std::unique_ptr<Racer>>& contenders, std::uint64_t budget,
            const RaceCut& cut) {
    const int rounds = raceRounds(cut, contenders.size());
    const std::uint64_t roundBudget = budget / static_cast<std::uint64_t>(rounds);
    for (int round = 0; round < rounds && !contenders.empty(); ++round) {
      for (auto& contender : contenders) {
        advance(*contender, {.moves = roundBudget / contenders.size()});
        if (over()) return;
      }
      std::stable_sort(contenders.begin(), contenders.end(), [](const auto& a, const auto& b) {
        return bestSizeOf(*a) < bestSizeOf(*b);
      });
      contenders.resize(keptAfterRound(cut, round, contenders.size()));
    }
  }

  using Repairing = Contender<RepairSearch<SubsetCoverage>>;

  // The search holds on to its cover, so the two stay in one place.
  struct Covering {
    Covering(int poolSize, int t, const Symmetry& group, SearchRandom& random)
        : cover(poolSize, t, group), search(cover, random) {}
    OrbitCover cover;
    OrbitCoverSearch search;
  };

  static std::size_t bestSizeOf(const Covering& covering) { return covering.search.bestCost(); }
  template <typename Search>
  static std::size_t bestSizeOf(const Contender<Search>& contender) {
    return contender.bestSize;
  }

  // Runs one orbit cover's search for `end.moves` of its work, in slices
  // between which the clock is read.
  void advance(Covering& covering, PhaseEnd end) {
    std::uint64_t spent = 0;
    while (spent < end.moves && !covering.search.finished()) {
      const std::uint64_t made =
          covering.search.run(std::min(kWorkBetweenPolls, end.moves - spent));
      spent += made;
      outcome_.moves += made;
      recordCover(covering);
      if (!poll()) return;
    }
  }

  void recordCover(const Covering& covering) {
    if (covering.search.bestCost() < outcome_.best.tickets.size())
      record(covering.cover.tickets(covering.search.bestPieces()));
  }

  // Runs one contender until `end`: drops a ticket whenever its wheel is
  // complete, moves otherwise.
  template <typename Search>
  void advance(Contender<Search>& contender, PhaseEnd end) {
    Search& search = contender.search;
    std::uint64_t spent = 0;
    while (!over()) {
      if (search.complete()) {
        const std::vector<NumberSet> tickets = search.coverage().expand(search.tickets());
        record(tickets);
        if (contender.bestSize == 0 || tickets.size() < contender.bestSize)
          contender.bestSize = tickets.size();
        if (over() || !search.canDrop()) break;
        contender.lastComplete = search.tickets();
        contender.movesSinceComplete = 0;
        contender.completeAt = elapsed();
        search.dropTicket();
        continue;
      }
      if (spent >= end.moves) break;
      constexpr int kBatch = kMovesBetweenPolls<std::decay_t<decltype(search.coverage())>>;
      const auto made = static_cast<std::uint64_t>(
          search.moves(static_cast<int>(std::min<std::uint64_t>(kBatch, end.moves - spent))));
      spent += made;
      contender.movesSinceComplete += made;
      outcome_.moves += made;
      if (!poll() || elapsed() >= end.at) break;
      // The moves it takes to repair a wheel vary widely from one try to the
      // next, so a try that takes long is cut short and made again.
      if (kRestartsFromLastComplete<Search> && overdue(contender) &&
          !contender.lastComplete.empty()) {
        search.restartFrom(contender.lastComplete);
        search.dropTicket();
        contender.movesSinceComplete = 0;
        contender.completeAt = elapsed();
      }
    }
  }

  // Whether a try to repair has taken too long: in moves where the phases
  // count them, in time where they do not.
  template <typename Search>
  bool overdue(const Contender<Search>& contender) const {
    if constexpr (std::is_same_v<std::decay_t<decltype(contender.search.coverage())>,
                                 SubsetCoverage>)
      return contender.movesSinceComplete > restartMoves_;
    else
      return elapsed() - contender.completeAt > restartTime_;
  }

  template <typename Coverage>
  Coverage fresh(const Symmetry& symmetry) const {
    if constexpr (std::is_same_v<Coverage, SubsetCoverage>)
      return Coverage(request_.poolSize, request_.guarantee.matched, symmetry);
    else
      return Coverage(request_.poolSize, request_.guarantee);
  }

  void record(const std::vector<NumberSet>& tickets) {
    if (tickets.size() >= outcome_.best.tickets.size()) return;
    outcome_.best.tickets = tickets;
    outcome_.timeToBest = elapsed();
  }

  // False when the search is to end: asked to, or out of time.
  bool poll() {
    if (hooks_.stopRequested && hooks_.stopRequested()) {
      outcome_.interrupted = ended_ = true;
      return false;
    }
    const auto now = elapsed();
    if (now >= request_.timeLimit) outcome_.cutShort = ended_ = true;
    if (hooks_.progress && now - lastProgress_ >= kProgressEvery) {
      lastProgress_ = now;
      hooks_.progress({now, outcome_.best.tickets.size(), outcome_.lowerBound});
    }
    return !ended_;
  }

  const SearchRequest& request_;
  const SearchHooks& hooks_;
  SearchRandom random_;
  Clock::time_point start_;
  SearchOutcome outcome_;
  std::size_t enough_ = 0;
  double budgetSeconds_ = 0;
  std::uint64_t restartMoves_ = 0;
  std::chrono::milliseconds restartTime_{0};
  bool ended_ = false;
  std::chrono::milliseconds lastProgress_{0};
};

template <typename Coverage>
SearchOutcome search(const SearchRequest& request, const SearchHooks& hooks) {
  SearchRun run(request, hooks);
  run.greedyStart<Coverage>();
  const LastPhase last = lastPhaseFor(request.guarantee);
  if constexpr (std::is_same_v<Coverage, SubsetCoverage>) {
    const MoveRates rates = moveRatesFor(request.poolSize, request.guarantee);
    const auto repairMoves = [&](double from, double to) {
      return PhaseEnd{.moves = run.movesFor(to - from, rates.repair)};
    };
    run.repairWithoutSymmetry<Coverage>(repairMoves(0, kFirstShare));
    double raceFrom = kFirstShare;
    if (racesOrbitCovers(request.guarantee)) {
      run.raceOrbitCovers(run.movesFor(kOrbitCoverShare, rates.orbitCover));
      raceFrom += kOrbitCoverShare;
    }
    run.raceSymmetries(run.movesFor(last.from - raceFrom, rates.race));
    if (last.annealingFrom > last.from)
      run.repairWithoutSymmetry<Coverage>(repairMoves(last.from, last.annealingFrom));
    if (last.annealingFrom < 1)
      run.annealWithoutSymmetry<Coverage>(
          {.moves = run.movesFor(1 - last.annealingFrom, rates.annealing)}, last.schedule);
  } else {
    run.repairWithoutSymmetry<Coverage>(run.timeShare(last.from));
    if (last.annealingFrom > last.from)
      run.repairWithoutSymmetry<Coverage>(run.timeShare(last.annealingFrom));
    if (last.annealingFrom < 1)
      run.annealWithoutSymmetry<Coverage>(run.timeShare(1), last.schedule);
  }
  return run.outcome();
}

}  // namespace

SearchOutcome searchWheel(const SearchRequest& request, const SearchHooks& hooks) {
  if (request.guarantee.matched == request.guarantee.drawn)
    return search<SubsetCoverage>(request, hooks);
  return search<DrawCoverage>(request, hooks);
}

}  // namespace drawmate::wheels
