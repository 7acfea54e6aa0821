// The annealing works on any bookkeeping that counts unmet targets (the sets
// of T numbers for T if T, the draws for T if M): pick an unmet target, pick
// one of the tickets that share the most numbers with it, swap one of its
// other numbers for one of the target's, and keep the swap by the
// Metropolis rule on the change of cost. The temperature falls geometrically
// and starts again from the top whenever it has cooled off.
//
// Under a symmetry the annealing moves base tickets, each standing for its
// orbit, and a target may be met by any image of a base (the bookkeeping
// knows the orbits). The search gives a share of its time to wheels
// symmetric under cycles of a few lengths, each from its own greedy start,
// then anneals the best wheel found so far without symmetry for the rest.
// For T < M, whose bookkeeping has no symmetry, it anneals without.
#include "wheels/wheel_search.h"

#include <algorithm>
#include <cmath>

#include "wheels/draw_coverage.h"
#include "wheels/greedy_wheel.h"
#include "wheels/lower_bound.h"
#include "wheels/search_random.h"
#include "wheels/subset_coverage.h"
#include "wheels/symmetry.h"

namespace drawmate::wheels {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMovesBetweenPolls = 256;
constexpr auto kProgressEvery = std::chrono::milliseconds(100);

// Shares of the time limit: the first annealing without symmetry, then the
// symmetric ones together; the last annealing has the rest.
constexpr double kFirstShare = 0.1;
constexpr double kSymmetricShare = 0.7;
// A repair that has not succeeded in this share of the time limit starts
// again from the last complete wheel.
constexpr double kRestartShare = 0.05;

// Temperatures in targets (orbits of targets under a symmetry) per swap.
// Found by trial on the designs of the benchmark: a symmetric wheel has
// fewer, coarser moves and wants more heat to leave a local minimum.
struct Schedule {
  double hottest = 1.0;
  double coldest = 0.05;
  double cooling = 0.99;  // after every movesPerStep moves
  int movesPerStep = 64;
};
constexpr Schedule kPlainSchedule{};
constexpr Schedule kSymmetricSchedule{.hottest = 3.0};

// The cycle lengths tried: two or three cycles over the pool, one, two or
// three over all but one number of it. (One cycle over the whole pool did
// worse than these on every pool of 14 to 22 numbers tried.)
std::vector<int> cycleLengths(int poolSize) {
  std::vector<int> lengths;
  for (int cycled : {poolSize, poolSize - 1})
    for (int cycles = cycled == poolSize ? 2 : 1; cycles <= 3; ++cycles)
      if (cycled % cycles == 0 && cycled / cycles >= 3) lengths.push_back(cycled / cycles);
  return lengths;
}

std::chrono::milliseconds share(std::chrono::milliseconds limit, double fraction) {
  return std::chrono::milliseconds(
      static_cast<std::int64_t>(static_cast<double>(limit.count()) * fraction));
}

NumberSet randomMember(NumberSet set, SearchRandom& random) {
  for (std::uint32_t skip = random.below(static_cast<std::uint32_t>(sizeOf(set))); skip > 0; --skip)
    set &= set - 1;
  return set & (~set + 1);
}

template <typename Coverage>
class Annealer {
 public:
  // The coverage holds `tickets`.
  Annealer(Coverage& coverage, std::vector<NumberSet> tickets, Schedule schedule,
           SearchRandom& random)
      : schedule_(schedule), coverage_(coverage), tickets_(std::move(tickets)), random_(random) {
    setTemperature(schedule_.hottest);
  }

  const std::vector<NumberSet>& tickets() const { return tickets_; }
  bool complete() const { return coverage_.unmetCount() == 0; }
  bool canDrop() const { return tickets_.size() > 1; }

  // Takes out the ticket whose loss leaves the fewest targets unmet.
  void dropTicket() {
    int fewest = 0;
    std::vector<std::size_t> cheapest;
    for (std::size_t i = 0; i < tickets_.size(); ++i) {
      const int cost = coverage_.costOfRemoving(tickets_[i]);
      if (cheapest.empty() || cost < fewest) {
        fewest = cost;
        cheapest.clear();
      }
      if (cost == fewest) cheapest.push_back(i);
    }
    const std::size_t chosen = cheapest[random_.below(static_cast<std::uint32_t>(cheapest.size()))];
    coverage_.remove(tickets_[chosen]);
    tickets_[chosen] = tickets_.back();
    tickets_.pop_back();
  }

  // Back to these tickets, and to the hottest temperature.
  void restartFrom(const std::vector<NumberSet>& tickets) {
    for (NumberSet ticket : tickets_) coverage_.remove(ticket);
    tickets_ = tickets;
    for (NumberSet ticket : tickets_) coverage_.add(ticket);
    movesAtThisTemperature_ = 0;
    setTemperature(schedule_.hottest);
  }

  void moves(int count) {
    for (int move = 0; move < count && !complete(); ++move) {
      step();
      if (++movesAtThisTemperature_ == schedule_.movesPerStep) cool();
    }
  }

 private:
  void step() {
    int most = -1;
    candidates_.clear();
    coverage_.forEachImage(coverage_.unmet(random_.below(coverage_.unmetCount())),
                           [&](NumberSet target) {
                             for (std::size_t i = 0; i < tickets_.size(); ++i) {
                               const int shared = sharedNumbers(tickets_[i], target);
                               if (shared > most) {
                                 most = shared;
                                 candidates_.clear();
                               }
                               if (shared == most) candidates_.push_back({i, target});
                             }
                           });
    const auto [chosen, target] =
        candidates_[random_.below(static_cast<std::uint32_t>(candidates_.size()))];
    const NumberSet from = tickets_[chosen];
    const NumberSet to =
        from ^ randomMember(from & ~target, random_) ^ randomMember(target & ~from, random_);
    const int change = coverage_.costOfSwap(from, to);
    if (change <= 0 || random_.next() < acceptance(change)) {
      coverage_.swap(from, to);
      tickets_[chosen] = to;
    }
  }

  std::uint64_t acceptance(int change) const {
    if (change < static_cast<int>(std::size(acceptance_))) return acceptance_[change];
    return chance(change);
  }

  // The Metropolis rule, the change counted in orbits of targets.
  std::uint64_t chance(int change) const {
    return static_cast<std::uint64_t>(std::exp(-change / (coverage_.costUnit() * temperature_)) *
                                      18446744073709549568.0);
  }

  void setTemperature(double temperature) {
    temperature_ = temperature;
    for (int change = 0; change < static_cast<int>(std::size(acceptance_)); ++change)
      acceptance_[change] = chance(change);
  }

  void cool() {
    movesAtThisTemperature_ = 0;
    const double cooler = temperature_ * schedule_.cooling;
    setTemperature(cooler < schedule_.coldest ? schedule_.hottest : cooler);
  }

  struct Candidate {
    std::size_t ticket;
    NumberSet target;  // the image of the target it shares the most with
  };

  Schedule schedule_;
  Coverage& coverage_;
  std::vector<NumberSet> tickets_;
  SearchRandom& random_;
  double temperature_ = 0;
  int movesAtThisTemperature_ = 0;
  std::uint64_t acceptance_[64] = {};
  std::vector<Candidate> candidates_;
};

// What every phase of one search shares: the request, the best wheel so far
// and the clock.
class SearchRun {
 public:
  SearchRun(const SearchRequest& request, const SearchHooks& hooks)
      : request_(request), hooks_(hooks), random_(request.seed), start_(Clock::now()) {
    outcome_.lowerBound = wheelLowerBound(request.poolSize, request.guarantee);
    outcome_.best = {request.poolSize, request.guarantee, {}};
    enough_ = std::max<std::size_t>(request.goodEnough, outcome_.lowerBound);
  }

  SearchOutcome outcome() const { return outcome_; }
  bool over() const {
    return ended_ || (!outcome_.best.tickets.empty() && outcome_.best.tickets.size() <= enough_);
  }
  std::chrono::milliseconds elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
  }

  template <typename Coverage>
  void greedyStart() {
    Coverage coverage = fresh<Coverage>(Symmetry::none(request_.poolSize));
    outcome_.best.tickets = greedyTickets(coverage, request_.poolSize);
    outcome_.greedySize = outcome_.best.tickets.size();
    outcome_.timeToBest = elapsed();
  }

  // Anneals until `until` (a time since the start): under a symmetry from
  // its own greedy wheel, without one from the best wheel so far.
  template <typename Coverage>
  void anneal(const Symmetry& symmetry, std::chrono::milliseconds until) {
    const bool symmetric = symmetry.order() > 1;
    Coverage coverage = fresh<Coverage>(symmetry);
    std::vector<NumberSet> start;
    if (symmetric) {
      start = greedyTickets(coverage, request_.poolSize);
    } else {
      start = outcome_.best.tickets;
      for (NumberSet ticket : start) coverage.add(ticket);
    }
    Annealer<Coverage> annealer(coverage, std::move(start),
                                symmetric ? kSymmetricSchedule : kPlainSchedule, random_);
    std::vector<NumberSet> lastComplete;
    const auto restartAfter = share(request_.timeLimit, kRestartShare);
    auto lastCompleteAt = elapsed();
    while (!over()) {
      if (annealer.complete()) {
        record(coverage.expand(annealer.tickets()));
        if (over() || !annealer.canDrop()) break;
        lastComplete = annealer.tickets();
        lastCompleteAt = elapsed();
        annealer.dropTicket();
        continue;
      }
      annealer.moves(kMovesBetweenPolls);
      if (!poll(until)) break;
      // The time to repair a wheel varies widely from one try to the next,
      // so a try that takes long is cut short and made again.
      if (elapsed() - lastCompleteAt > restartAfter && !lastComplete.empty()) {
        annealer.restartFrom(lastComplete);
        annealer.dropTicket();
        lastCompleteAt = elapsed();
      }
    }
  }

 private:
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

  // False when the phase is to end: its time is up, or the search's.
  bool poll(std::chrono::milliseconds until) {
    const auto now = elapsed();
    if (hooks_.stopRequested && hooks_.stopRequested()) {
      outcome_.interrupted = ended_ = true;
      return false;
    }
    if (now >= request_.timeLimit) ended_ = true;
    if (hooks_.progress && now - lastProgress_ >= kProgressEvery) {
      lastProgress_ = now;
      hooks_.progress({now, outcome_.best.tickets.size(), outcome_.lowerBound});
    }
    return !ended_ && now < until;
  }

  const SearchRequest& request_;
  const SearchHooks& hooks_;
  SearchRandom random_;
  Clock::time_point start_;
  SearchOutcome outcome_;
  std::size_t enough_ = 0;
  bool ended_ = false;
  std::chrono::milliseconds lastProgress_{0};
};

template <typename Coverage>
SearchOutcome search(const SearchRequest& request, const SearchHooks& hooks) {
  SearchRun run(request, hooks);
  run.greedyStart<Coverage>();
  const Symmetry none = Symmetry::none(request.poolSize);
  if constexpr (std::is_same_v<Coverage, SubsetCoverage>) {
    run.anneal<Coverage>(none, share(request.timeLimit, kFirstShare));
    const std::vector<int> lengths = cycleLengths(request.poolSize);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      const double upTo = kFirstShare + kSymmetricShare * static_cast<double>(i + 1) /
                                            static_cast<double>(lengths.size());
      run.anneal<Coverage>(Symmetry::cycles(request.poolSize, lengths[i]),
                           share(request.timeLimit, upTo));
    }
  }
  run.anneal<Coverage>(none, request.timeLimit);
  return run.outcome();
}

}  // namespace

SearchOutcome searchWheel(const SearchRequest& request, const SearchHooks& hooks) {
  if (request.guarantee.matched == request.guarantee.drawn)
    return search<SubsetCoverage>(request, hooks);
  return search<DrawCoverage>(request, hooks);
}

}  // namespace drawmate::wheels
