// The figures of the schedule, each with one line of why; the measurements
// behind them are in doc/WHEELS.md.
#include "wheels/search_schedule.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

#include "wheels/ticket.h"

namespace drawmate::wheels {
namespace {

// The first repair without symmetry, then the races: the race finds its
// best wheels early, so the rest goes to the phases without symmetry.
constexpr double kFirstShare = 0.1;
constexpr double kSymmetricShare = 0.7;
// Less starved the best affine group at 22 numbers, more the rotations.
constexpr double kOrbitCoverShare = 0.4;
// Where the annealing takes the last phase (3 if 3 and below, T < M).
constexpr double kAnnealingFrom = 0.5;
// For 4 if 4 the repair mends first what the race leaves; its gains come early.
constexpr double kFourIfFourAnnealingFrom = 0.9;
constexpr double kRestartShare = 0.05;
// Over 30 numbers the greedy wheel of 2, 3 or 4 if 6 needs about half the
// work of 10 s weighed to its end; this share lets it finish in the
// default time (the search after a cut one does not make up for it) and
// still cuts it to a short --seconds.
constexpr double kGreedyShare = 0.6;
// Hotter starts did worse on every pool tried; cooler ones changed nothing.
constexpr CoolingSchedule kAnnealingSchedule{
    .hottest = 0.5, .coldest = 0.05, .cooling = 0.999, .movesPerTicket = 1};
// A wheel of 4 if 4 melts above about 0.4 and freezes below 0.1.
constexpr CoolingSchedule kFourIfFourSchedule{
    .hottest = 0.25, .coldest = 0.15, .cooling = 0.999, .movesPerTicket = 20};
constexpr int kMostMatchedForAnnealing = 3;
// 5 if 6 takes wheels of thousands of tickets, which an annealing move
// looks through for a close one; over 22 and 26 numbers it took no ticket
// off, and the repair alone gave 1,883 to 1,887 and 5,137 to 5,147 tickets
// (seeds 1 to 3, 10 s on 4 jobs) against 1,915 to 1,922 and 5,342 to 5,351.
constexpr int kFewestMatchedForRepairAlone = 5;
// More fixed numbers, or shorter cycles, did worse on every pool tried.
constexpr int kMostFixedNumbers = 3;
constexpr int kShortestCycle = 5;
// Groups with longer orbits make covers too coarse to be the best.
constexpr int kLargestGroupPerNumber = 6;
// Groups over blocks: from blocks of 3 (the best cover of 15 numbers comes
// from the six maps modulo 3 on five blocks), with orbits of tickets few
// enough for the orbit covers' search, which settles far above the best
// covers of larger problems.
constexpr int kShortestBlock = 3;
constexpr double kMostBlockPieces = 1500;
// Over 19 to 22 numbers their covers, found early, put the groups whose
// covers the phases without symmetry then shrink further out of the race
// (410 tickets at 20 numbers on three seeds of five, against 396).
constexpr int kLargestPoolOverBlocks = 18;
// A rotation's wheel shrinks in jumps of a whole orbit that often come late.
constexpr RaceCut kFourIfFourCut{.keepsThreeQuartersFirst = true, .fewestKept = 3};
// Rounded down from the slowest pool up to 22 numbers on a busy machine.
constexpr MoveRates kMoveRatesUpToThree{.repair = 60'000, .race = 25'000, .annealing = 5'000'000};
constexpr MoveRates kMoveRatesFromFour{
    .repair = 35'000, .race = 18'000, .annealing = 2'500'000, .orbitCover = 130'000'000};
// For T < M, counts of draws updated a second: 54 to 88 million on one core
// by guarantee and pool, and the same for the repair and the annealing.
constexpr double kDrawWorkRate = 35'000'000;
constexpr MoveRates kDrawWorkRates{
    .repair = kDrawWorkRate, .race = kDrawWorkRate, .annealing = kDrawWorkRate};

// The tickets of the pool: C(n, 6).
double ticketsOf(int poolSize) {
  double tickets = 1;
  for (int k = 0; k < kTicketSize; ++k) tickets = tickets * (poolSize - k) / (k + 1);
  return tickets;
}

std::vector<int> racedCycleLengths(int poolSize) {
  std::vector<int> lengths;
  for (int length = kShortestCycle; length <= poolSize; ++length)
    if (poolSize % length <= kMostFixedNumbers) lengths.push_back(length);
  return lengths;
}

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

// One group for each set of powers a multiplier runs over modulo n.
void addAffineGroups(int poolSize, int modulus, int blocks, std::vector<AffineGroup>& groups) {
  std::vector<std::uint64_t> seen;
  for (int multiplier = 1; multiplier < modulus; ++multiplier) {
    if (std::gcd(multiplier, modulus) != 1) continue;
    const std::uint64_t powers = powersOf(multiplier, modulus);
    if (std::find(seen.begin(), seen.end(), powers) != seen.end()) continue;
    seen.push_back(powers);
    const int order = modulus * std::popcount(powers);
    if (order > kLargestGroupPerNumber * poolSize) continue;
    if (blocks > 1 && ticketsOf(poolSize) > kMostBlockPieces * static_cast<double>(order)) continue;
    groups.push_back({modulus, multiplier, blocks});
  }
}

// Modulo the pool's size down to kMostFixedNumbers fewer, then over blocks
// of n that leave as few fixed.
std::vector<AffineGroup> racedAffineGroups(int poolSize) {
  std::vector<AffineGroup> groups;
  for (int modulus = poolSize; modulus >= std::max(kShortestCycle, poolSize - kMostFixedNumbers);
       --modulus)
    addAffineGroups(poolSize, modulus, 1, groups);
  if (poolSize > kLargestPoolOverBlocks) return groups;
  for (int blocks = 2; blocks * kShortestBlock <= poolSize; ++blocks)
    for (int modulus = poolSize / blocks;
         modulus >= kShortestBlock && poolSize - blocks * modulus <= kMostFixedNumbers; --modulus)
      addAffineGroups(poolSize, modulus, blocks, groups);
  return groups;
}

// Smaller pools of 4 if 4 and above make cheaper moves, and the race pays
// for more of them.
double poolSpeedUp(int poolSize, Guarantee guarantee) {
  if (guarantee.matched <= 3) return 1;
  if (poolSize <= 14) return 2;
  if (poolSize <= 16) return 1.75;
  if (poolSize <= 18) return 1.5;
  if (poolSize <= 20) return 1.25;
  return 1;
}

MoveRates moveRatesFor(int poolSize, Guarantee guarantee) {
  if (guarantee.matched < guarantee.drawn) return kDrawWorkRates;
  const MoveRates rates = guarantee.matched <= 3 ? kMoveRatesUpToThree : kMoveRatesFromFour;
  const double speedUp = poolSpeedUp(poolSize, guarantee);
  return {rates.repair * speedUp, rates.race * speedUp, rates.annealing * speedUp,
          rates.orbitCover};
}

// Where the phases after the first repair end, in shares of the whole:
// the races until `raceUntil`, a repair until `annealingFrom`, then the
// annealing (none at 1).
struct Ending {
  double raceUntil = kFirstShare + kSymmetricShare;
  double annealingFrom = 1;
  CoolingSchedule cooling;
};

Ending endingFor(Guarantee guarantee) {
  if (guarantee.matched < guarantee.drawn && guarantee.matched >= kFewestMatchedForRepairAlone)
    return {1, 1, kAnnealingSchedule};
  if (guarantee.matched < guarantee.drawn || guarantee.matched <= kMostMatchedForAnnealing)
    return {kAnnealingFrom, kAnnealingFrom, kAnnealingSchedule};
  if (guarantee.matched == 4)
    return {kFirstShare + kSymmetricShare, kFourIfFourAnnealingFrom, kFourIfFourSchedule};
  return {};
}

// The phases of T if T: the first repair, the races, then the rest
// without symmetry.
std::vector<Phase> movePhases(const Ending& ending, bool racesOrbitCovers) {
  std::vector<Phase> phases{{PhaseKind::Repair, kFirstShare - 0}};
  double raceFrom = kFirstShare;
  if (racesOrbitCovers) {
    phases.push_back({PhaseKind::OrbitCoverRace, kOrbitCoverShare});
    raceFrom += kOrbitCoverShare;
  }
  phases.push_back({PhaseKind::RotationRace, ending.raceUntil - raceFrom});
  if (ending.annealingFrom > ending.raceUntil)
    phases.push_back({PhaseKind::Repair, ending.annealingFrom - ending.raceUntil});
  if (ending.annealingFrom < 1) phases.push_back({PhaseKind::Annealing, 1 - ending.annealingFrom});
  return phases;
}

// The phases of T < M: there is no symmetry to race.
std::vector<Phase> lottoPhases(const Ending& ending) {
  std::vector<Phase> phases{{PhaseKind::Repair, ending.raceUntil}};
  if (ending.annealingFrom > ending.raceUntil)
    phases.push_back({PhaseKind::Repair, ending.annealingFrom - ending.raceUntil});
  if (ending.annealingFrom < 1) phases.push_back({PhaseKind::Annealing, 1 - ending.annealingFrom});
  return phases;
}

}  // namespace

SearchSchedule scheduleFor(int poolSize, Guarantee guarantee) {
  const Ending ending = endingFor(guarantee);
  SearchSchedule schedule;
  schedule.rates = moveRatesFor(poolSize, guarantee);
  schedule.restartShare = kRestartShare;
  schedule.greedyShare = kGreedyShare;
  schedule.cooling = ending.cooling;
  schedule.rotationCut = guarantee.matched == 4 ? kFourIfFourCut : RaceCut{};
  schedule.orbitCoverCut = kFourIfFourCut;
  if (guarantee.matched < guarantee.drawn) {
    schedule.phases = lottoPhases(ending);
    return schedule;
  }
  // Orbit covers beat the rotations only for 4 if 4.
  const bool racesOrbitCovers = guarantee.matched == 4;
  schedule.phases = movePhases(ending, racesOrbitCovers);
  schedule.cycleLengths = racedCycleLengths(poolSize);
  if (racesOrbitCovers) schedule.affineGroups = racedAffineGroups(poolSize);
  return schedule;
}

std::size_t keptAfterRound(const RaceCut& cut, int round, std::size_t left) {
  const std::size_t kept =
      round == 0 && cut.keepsThreeQuartersFirst ? (left * 3 + 3) / 4 : (left + 1) / 2;
  return std::max(kept, std::min(left, cut.fewestKept));
}

int raceRounds(const RaceCut& cut, std::size_t contenders) {
  int rounds = 1;
  for (std::size_t left = contenders; left > std::min(contenders, cut.fewestKept);
       left = keptAfterRound(cut, rounds - 1, left))
    ++rounds;
  return cut.fewestKept > 1 ? rounds + 1 : rounds;
}

}  // namespace drawmate::wheels
