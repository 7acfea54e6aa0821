// The engine of the search: it carries out the schedule (search_schedule.h)
// on any bookkeeping that counts unmet targets (the sets of T numbers for
// T if T, the draws for T if M). Each phase takes a complete wheel, drops
// the ticket it misses least and lets a local search mend what that leaves
// unmet, one ticket fewer each time it succeeds: the tabu repair
// (repair_search.h), whose try that takes too long starts again from the
// last complete wheel with another ticket dropped, or the annealing at a
// fixed number of tickets (annealing_search.h). Under a symmetry the
// searches move base tickets, each standing for its orbit; a race gives
// every contender an equal share of a round's moves and keeps the better
// ones by size for the next round. doc/WHEELS.md tells the design and its
// measurements.
//
// Contenders run side by side on `jobs` threads. Each has random numbers
// of its own and touches nothing another does, and they meet after every
// slice of moves, where the engine takes the best wheel in their order, so
// that a seed and a number of jobs repeat a run whatever the threads'
// timing. Outside the races as many contenders as jobs search from the
// best wheel so far, each its own way.
#include "wheels/wheel_search.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "wheels/annealing_search.h"
#include "wheels/draw_coverage.h"
#include "wheels/greedy_wheel.h"
#include "wheels/lower_bound.h"
#include "wheels/orbit_cover.h"
#include "wheels/orbit_cover_search.h"
#include "wheels/parallel_for.h"
#include "wheels/repair_search.h"
#include "wheels/search_random.h"
#include "wheels/search_schedule.h"
#include "wheels/stored_covers.h"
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
// Contenders side by side meet after a slice of this much of the budget's
// time: often enough to stop soon when asked, seldom enough to cost nothing.
constexpr double kSliceSeconds = 0.05;
// Over the draws of T < M a repair's move, or a drop, may cost a slice's
// worth of work or more, and the others wait for it at the slice's end;
// with slices that short the contenders took turns more than they ran side
// by side (3 if 6 over 22 numbers on 4 jobs: the repair's budget in 6.2 s,
// 3.8 s with slices of 0.25 s; 4 if 6 over 30 on 15 jobs: 9.9 s in all
// with those, 7.8 s with these). A slice still lasts about 0.3 s.
constexpr double kSliceSecondsOverDraws = 0.5;

// The seed of a search's contender numbered `stream`, the first one's the
// search's own.
std::uint64_t streamSeed(std::uint64_t seed, std::uint64_t stream) {
  return seed + stream * 0xD1B54A32D192ED03ULL;
}

// Where a slice of a contender's run ends: after so many moves (for T < M,
// so much work of its bookkeeping).
struct PhaseEnd {
  std::uint64_t moves = std::numeric_limits<std::uint64_t>::max();
};

// What every contender reads while it runs; nothing in it changes then.
struct RunLimits {
  Clock::time_point start;
  Clock::time_point deadline;
  // Stop once the contender's wheel has this many tickets or fewer.
  std::size_t enough = 0;
  // A repair's try that takes more moves starts again from the last
  // complete wheel.
  std::uint64_t restartMoves = 0;
};

std::chrono::milliseconds since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

template <typename Search>
constexpr bool kRestartsFromLastComplete = true;
template <typename Coverage>
constexpr bool kRestartsFromLastComplete<AnnealingSearch<Coverage>> = false;

// One local search with its own random numbers, the best wheel it has
// found, and what a repair keeps to start a long try again.
template <typename Search>
struct Contender {
  template <typename MakeSearch>
  Contender(std::uint64_t seed, MakeSearch makeSearch) : random(seed), search(makeSearch(random)) {}
  Contender(const Contender&) = delete;
  Contender& operator=(const Contender&) = delete;

  SearchRandom random;
  Search search;
  std::vector<NumberSet> lastComplete;
  std::uint64_t movesSinceComplete = 0;
  std::vector<NumberSet> best;
  std::chrono::milliseconds bestAt{0};
  std::uint64_t moves = 0;
  bool cutShort = false;
};

// An orbit cover and its search, which holds on to it.
struct Covering {
  Covering(std::uint64_t seed, int poolSize, int t, const Symmetry& group)
      : random(seed), cover(poolSize, t, group), search(cover, random) {}
  Covering(const Covering&) = delete;
  Covering& operator=(const Covering&) = delete;

  SearchRandom random;
  OrbitCover cover;
  OrbitCoverSearch search;
  std::uint64_t moves = 0;
  bool cutShort = false;
};

std::size_t bestSizeOf(const Covering& covering) {
  return covering.search.bestCost();
}
template <typename Search>
std::size_t bestSizeOf(const Contender<Search>& contender) {
  return contender.best.empty() ? std::numeric_limits<std::size_t>::max() : contender.best.size();
}

// The bookkeeping of T < M counts its work, which the budget counts in
// place of moves.
template <typename Search>
constexpr bool kCountsWork =
    std::is_same_v<std::decay_t<decltype(std::declval<const Search&>().coverage())>, DrawCoverage>;

template <typename Search>
std::uint64_t workOf(const Search& search) {
  if constexpr (kCountsWork<Search>)
    return search.coverage().work();
  else
    return 0;
}

// Where a contender's slice runs over, for T < M by the rest of a move
// that costs more than a slice, the excess comes out of its next slices;
// elsewhere a slice ends where it was asked to.
template <typename Racer>
constexpr bool kCarriesOverrun = false;
template <typename Search>
constexpr bool kCarriesOverrun<Contender<Search>> = kCountsWork<Search>;

template <typename Racer>
constexpr double kSliceSecondsOf = kCarriesOverrun<Racer> ? kSliceSecondsOverDraws : kSliceSeconds;

// Runs one contender until `end`, on whichever thread: drops a ticket
// whenever its wheel is complete, moves otherwise. Returns what it spent:
// for T < M the work of everything it did, a drop's and a restart's among
// it, which may go beyond `end` by the last of them.
template <typename Search>
std::uint64_t advance(Contender<Search>& contender, PhaseEnd end, const RunLimits& limits) {
  Search& search = contender.search;
  std::uint64_t spent = 0;
  std::uint64_t workBefore = workOf(search);
  const auto spend = [&](std::uint64_t made) {
    spent += made;
    contender.movesSinceComplete += made;
    contender.moves += made;
  };
  // The work since it was last counted.
  const auto spendWork = [&] {
    if constexpr (kCountsWork<Search>) {
      const std::uint64_t workNow = workOf(search);
      spend(workNow - std::exchange(workBefore, workNow));
    }
  };
  while (contender.best.empty() || contender.best.size() > limits.enough) {
    if (search.complete()) {
      std::vector<NumberSet> tickets = search.coverage().expand(search.tickets());
      if (contender.best.empty() || tickets.size() < contender.best.size()) {
        contender.best = std::move(tickets);
        contender.bestAt = since(limits.start);
      }
      if (contender.best.size() <= limits.enough || !search.canDrop()) break;
      contender.lastComplete = search.tickets();
      contender.movesSinceComplete = 0;
      search.dropTicket();
      spendWork();
      continue;
    }
    if (spent >= end.moves) break;
    constexpr int kBatch = kMovesBetweenPolls<std::decay_t<decltype(search.coverage())>>;
    const auto made = static_cast<std::uint64_t>(
        search.moves(static_cast<int>(std::min<std::uint64_t>(kBatch, end.moves - spent))));
    if constexpr (kCountsWork<Search>)
      spendWork();
    else
      spend(made);
    if (Clock::now() >= limits.deadline) {
      contender.cutShort = true;
      break;
    }
    // The moves it takes to repair a wheel vary widely from one try to the
    // next, so a try that takes long is cut short and made again.
    if (kRestartsFromLastComplete<Search> && contender.movesSinceComplete > limits.restartMoves &&
        !contender.lastComplete.empty()) {
      search.restartFrom(contender.lastComplete);
      search.dropTicket();
      contender.movesSinceComplete = 0;
      spendWork();
    }
  }
  return spent;
}

// Runs one orbit cover's search for `end.moves` of its work.
std::uint64_t advance(Covering& covering, PhaseEnd end, const RunLimits& limits) {
  std::uint64_t spent = 0;
  while (spent < end.moves && !covering.search.finished() &&
         covering.search.bestCost() > limits.enough) {
    const std::uint64_t made = covering.search.run(std::min(kWorkBetweenPolls, end.moves - spent));
    spent += made;
    covering.moves += made;
    if (Clock::now() >= limits.deadline) {
      covering.cutShort = true;
      break;
    }
  }
  return spent;
}

// What every phase of one search shares: the request, the best wheel so far,
// the budget of moves and the clock.
class SearchRun {
 public:
  SearchRun(const SearchRequest& request, const SearchSchedule& schedule, const SearchHooks& hooks)
      : request_(request), schedule_(schedule), hooks_(hooks), jobs_(std::max(request.jobs, 1)) {
    outcome_.lowerBound = wheelLowerBound(request.poolSize, request.guarantee);
    outcome_.best = {request.poolSize, request.guarantee, {}};
    budgetSeconds_ = std::chrono::duration<double>(
                         request.budgetTime.count() > 0 ? request.budgetTime : request.timeLimit)
                         .count();
    limits_.start = Clock::now();
    limits_.deadline = limits_.start + request.timeLimit;
    limits_.enough = std::max<std::size_t>(request.goodEnough, outcome_.lowerBound);
    limits_.restartMoves = movesFor(schedule.restartShare, schedule.rates.repair);
  }

  SearchOutcome outcome() const { return outcome_; }
  // The work the greedy start took, where the bookkeeping counts it.
  std::uint64_t greedyWork() const { return greedyWork_; }
  bool over() const {
    return ended_ ||
           (!outcome_.best.tickets.empty() && outcome_.best.tickets.size() <= limits_.enough);
  }

  // The moves a share of the budget's time is worth at a rate.
  std::uint64_t movesFor(double fraction, double movesPerSecond) const {
    return static_cast<std::uint64_t>(budgetSeconds_ * fraction * movesPerSecond);
  }

  // The greedy wheel, weighed while its share of the budget lasts (where
  // the bookkeeping counts its work) and the clock allows, finished
  // without weighing after that.
  template <typename Coverage>
  void greedyStart() {
    Coverage coverage = fresh<Coverage>(Symmetry::none(request_.poolSize));
    const std::uint64_t workAllowed = movesFor(schedule_.greedyShare, schedule_.rates.repair);
    outcome_.best.tickets = greedyTickets(coverage, request_.poolSize, [&] {
      if constexpr (std::is_same_v<Coverage, DrawCoverage>)
        if (coverage.work() >= workAllowed) return false;
      return Clock::now() < limits_.deadline;
    });
    if constexpr (std::is_same_v<Coverage, DrawCoverage>) {
      greedyWork_ = coverage.work();
      outcome_.moves += greedyWork_;
    }
    outcome_.greedySize = outcome_.best.tickets.size();
    outcome_.timeToBest = since(limits_.start);
    poll();
  }

  // Takes the stored cover of the pool, where there is one smaller than
  // the wheel so far, as the best.
  void startFromStoredCover() {
    const std::vector<NumberSet> stored = storedCover(request_.poolSize, request_.guarantee);
    if (stored.empty()) return;
    record(stored, since(limits_.start));
    poll();
  }

  // Repairs the best wheel so far without symmetry until `end`, one
  // contender a job.
  template <typename Coverage>
  void repairWithoutSymmetry(PhaseEnd end, double rate) {
    if (over()) return;
    auto field = spreadFromBest<RepairSearch<Coverage>>([this](SearchRandom& random) {
      return RepairSearch<Coverage>(coverageOfBest<Coverage>(), outcome_.best.tickets, random);
    });
    together(field, end, rate);
  }

  // Anneals the best wheel so far without symmetry until `end`, from one
  // ticket fewer as soon as it is complete, one contender a job.
  template <typename Coverage>
  void annealWithoutSymmetry(PhaseEnd end, double rate, const CoolingSchedule& schedule) {
    if (over()) return;
    auto field = spreadFromBest<AnnealingSearch<Coverage>>([&](SearchRandom& random) {
      return AnnealingSearch<Coverage>(coverageOfBest<Coverage>(), outcome_.best.tickets, random,
                                       schedule);
    });
    together(field, end, rate);
  }

  // Races the orbit covers under the affine groups for `fraction` of the
  // budget of their work.
  void raceOrbitCovers(double fraction) {
    if (over() || schedule_.affineGroups.empty()) return;
    const std::uint64_t first = takeStreams(schedule_.affineGroups.size());
    std::vector<std::unique_ptr<Covering>> field(schedule_.affineGroups.size());
    parallelFor(field.size(), jobs_, [&](std::size_t i) {
      const AffineGroup& group = schedule_.affineGroups[i];
      field[i] = std::make_unique<Covering>(
          streamSeed(request_.seed, first + i), request_.poolSize, request_.guarantee.matched,
          Symmetry::affine(request_.poolSize, group.modulus, group.multiplier, group.blocks));
    });
    absorb(field);
    if (!poll()) return;
    race(field, fraction, schedule_.rates.orbitCover, schedule_.orbitCoverCut);
  }

  // Races the rotations for `fraction` of the budget, each from a greedy
  // start of its own.
  void raceSymmetries(double fraction) {
    if (over() || schedule_.cycleLengths.empty()) return;
    const std::uint64_t first = takeStreams(schedule_.cycleLengths.size());
    std::vector<std::unique_ptr<Repairing>> field(schedule_.cycleLengths.size());
    parallelFor(field.size(), jobs_, [&](std::size_t i) {
      field[i] = std::make_unique<Repairing>(
          streamSeed(request_.seed, first + i), [&](SearchRandom& random) {
            SubsetCoverage coverage = fresh<SubsetCoverage>(
                Symmetry::cycles(request_.poolSize, schedule_.cycleLengths[i]));
            std::vector<NumberSet> start = greedyTickets(coverage, request_.poolSize);
            return RepairSearch<SubsetCoverage>(std::move(coverage), std::move(start), random);
          });
    });
    race(field, fraction, schedule_.rates.race, schedule_.rotationCut);
  }

 private:
  using Repairing = Contender<RepairSearch<SubsetCoverage>>;

  // Each round gives every contender still in the race the same number of
  // moves, as many as the round's share of the budget is worth with the
  // jobs taking them in turns, then keeps the smaller ones by the best
  // wheel each has found.
  template <typename Racer>
  void race(std::vector<std::unique_ptr<Racer>>& field, double fraction, double rate,
            const RaceCut& cut) {
    const int rounds = raceRounds(cut, field.size());
    for (int round = 0; round < rounds && !field.empty(); ++round) {
      const std::size_t turns =
          (field.size() + static_cast<std::size_t>(jobs_) - 1) / static_cast<std::size_t>(jobs_);
      together(field,
               {.moves = movesFor(fraction / rounds, rate) / static_cast<std::uint64_t>(turns)},
               rate);
      if (over()) return;
      std::stable_sort(field.begin(), field.end(), [](const auto& a, const auto& b) {
        return bestSizeOf(*a) < bestSizeOf(*b);
      });
      field.resize(keptAfterRound(cut, round, field.size()));
    }
  }

  // Runs every contender of the field until `end`, side by side, in slices
  // after which the engine takes their best wheels, tells the progress and
  // sees whether to stop. A move over the draws of T < M may take many
  // slices' worth of work (a repair's of 3 if 6 over 26 numbers some 20
  // million counts, half a second of the budget): what a contender spends
  // beyond its slices comes out of its next ones, so that the phase spends
  // its budget and not one move a slice beyond it.
  template <typename Racer>
  void together(std::vector<std::unique_ptr<Racer>>& field, PhaseEnd end, double rate) {
    const auto sliceMoves =
        std::max<std::uint64_t>(1, static_cast<std::uint64_t>(rate * kSliceSecondsOf<Racer>));
    std::vector<std::uint64_t> spent(field.size(), 0);
    for (std::uint64_t done = 0; done < end.moves && !over();) {
      done += std::min(sliceMoves, end.moves - done);
      parallelFor(field.size(), jobs_, [&](std::size_t i) {
        if (spent[i] >= done) return;
        const std::uint64_t made = advance(*field[i], {.moves = done - spent[i]}, limits_);
        spent[i] = kCarriesOverrun<Racer> ? std::max(done, spent[i] + made) : done;
      });
      absorb(field);
      if (!poll()) return;
    }
  }

  // Takes the best wheels of a field in its order, and their moves.
  template <typename Racer>
  void absorb(std::vector<std::unique_ptr<Racer>>& field) {
    for (auto& racer : field) {
      outcome_.moves += std::exchange(racer->moves, 0);
      if (racer->cutShort) outcome_.cutShort = ended_ = true;
      if constexpr (std::is_same_v<Racer, Covering>) {
        if (racer->search.bestCost() < outcome_.best.tickets.size())
          record(racer->cover.tickets(racer->search.bestPieces()), since(limits_.start));
      } else if (!racer->best.empty()) {
        record(racer->best, racer->bestAt);
      }
    }
  }

  // As many contenders as jobs, each from the best wheel so far.
  template <typename Search, typename MakeSearch>
  std::vector<std::unique_ptr<Contender<Search>>> spreadFromBest(MakeSearch makeSearch) {
    const auto count = static_cast<std::size_t>(jobs_);
    const std::uint64_t first = takeStreams(count);
    std::vector<std::unique_ptr<Contender<Search>>> field(count);
    parallelFor(count, jobs_, [&](std::size_t i) {
      field[i] =
          std::make_unique<Contender<Search>>(streamSeed(request_.seed, first + i), makeSearch);
    });
    return field;
  }

  // The numbers of the next `count` streams of random numbers.
  std::uint64_t takeStreams(std::size_t count) {
    const std::uint64_t first = streams_;
    streams_ += count;
    return first;
  }

  template <typename Coverage>
  Coverage coverageOfBest() const {
    Coverage coverage = fresh<Coverage>(Symmetry::none(request_.poolSize));
    for (NumberSet ticket : outcome_.best.tickets) coverage.add(ticket);
    return coverage;
  }

  template <typename Coverage>
  Coverage fresh(const Symmetry& symmetry) const {
    if constexpr (std::is_same_v<Coverage, SubsetCoverage>)
      return Coverage(request_.poolSize, request_.guarantee.matched, symmetry);
    else
      return Coverage(request_.poolSize, request_.guarantee);
  }

  void record(const std::vector<NumberSet>& tickets, std::chrono::milliseconds at) {
    if (tickets.size() >= outcome_.best.tickets.size()) return;
    outcome_.best.tickets = tickets;
    outcome_.timeToBest = at;
  }

  // False when the search is to end: asked to, or out of time.
  bool poll() {
    if (hooks_.stopRequested && hooks_.stopRequested()) {
      outcome_.interrupted = ended_ = true;
      return false;
    }
    const auto now = since(limits_.start);
    if (now >= request_.timeLimit) outcome_.cutShort = ended_ = true;
    if (hooks_.progress && now - lastProgress_ >= kProgressEvery) {
      lastProgress_ = now;
      hooks_.progress({now, outcome_.best.tickets.size(), outcome_.lowerBound,
                       std::max(request_.timeLimit - now, std::chrono::milliseconds(0))});
    }
    return !ended_;
  }

  const SearchRequest& request_;
  const SearchSchedule& schedule_;
  const SearchHooks& hooks_;
  const int jobs_;
  RunLimits limits_;
  SearchOutcome outcome_;
  double budgetSeconds_ = 0;
  std::uint64_t streams_ = 0;
  std::uint64_t greedyWork_ = 0;
  bool ended_ = false;
  std::chrono::milliseconds lastProgress_{0};
};

// Runs the phases in order: by their budget of moves where the schedule
// counts moves, until their share of the time otherwise.
template <typename Coverage>
SearchOutcome search(const SearchRequest& request, const SearchSchedule& schedule,
                     const SearchHooks& hooks) {
  SearchRun run(request, schedule, hooks);
  run.greedyStart<Coverage>();
  run.startFromStoredCover();
  // What the greedy start spent comes out of the first phases' budgets,
  // as far as it goes.
  std::uint64_t owed = run.greedyWork();
  for (const Phase& phase : schedule.phases) {
    const auto endAt = [&](double rate) {
      const std::uint64_t moves = run.movesFor(phase.share, rate);
      const std::uint64_t paid = std::min(moves, owed);
      owed -= paid;
      return PhaseEnd{.moves = moves - paid};
    };
    switch (phase.kind) {
      case PhaseKind::Repair:
        run.repairWithoutSymmetry<Coverage>(endAt(schedule.rates.repair), schedule.rates.repair);
        break;
      case PhaseKind::Annealing:
        run.annealWithoutSymmetry<Coverage>(endAt(schedule.rates.annealing),
                                            schedule.rates.annealing, schedule.cooling);
        break;
      case PhaseKind::OrbitCoverRace:
        if constexpr (std::is_same_v<Coverage, SubsetCoverage>) run.raceOrbitCovers(phase.share);
        break;
      case PhaseKind::RotationRace:
        if constexpr (std::is_same_v<Coverage, SubsetCoverage>) run.raceSymmetries(phase.share);
        break;
    }
  }
  return run.outcome();
}

}  // namespace

SearchOutcome searchWheel(const SearchRequest& request, const SearchHooks& hooks) {
  const SearchSchedule schedule = scheduleFor(request.poolSize, request.guarantee);
  if (request.guarantee.matched == request.guarantee.drawn)
    return search<SubsetCoverage>(request, schedule, hooks);
  return search<DrawCoverage>(request, schedule, hooks);
}

}  // namespace drawmate::wheels
