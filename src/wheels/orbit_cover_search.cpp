#include "wheels/orbit_cover_search.h"

#include <algorithm>
#include <limits>

namespace drawmate::wheels {
namespace {

// Steps without a cheaper cover before the search starts again: over 17,
// 21 and 22 numbers, seeds 1 to 6, 250 found the best covers (198, 504 and
// 633 tickets) every time within 0.5 s, 2000 missed one of 18 and took up
// to 0.9 s.
constexpr std::uint64_t kStepsBeforeRestart = 250;
// How much a piece's gain per ticket may be scaled up at random in the
// greedy cover of a restart.
constexpr double kRestartChance = 0.3;
// A piece taken out stays out for this many steps and up to as many again.
constexpr std::uint32_t kTabuTenure = 2;

}  // namespace

OrbitCoverSearch::OrbitCoverSearch(const OrbitCover& cover, SearchRandom& random)
    : cover_(cover),
      random_(random),
      holders_(cover.targetCount(), 0),
      weight_(cover.targetCount(), 1),
      soleHolder_(cover.targetCount(), 0),
      unheld_(cover.targetCount()),
      isChosen_(cover.pieceCount(), 0),
      tabuUntil_(cover.pieceCount(), 0) {
  greedyFill(0);
  recordAndTighten();
}

void OrbitCoverSearch::choose(std::uint32_t piece) {
  isChosen_[piece] = 1;
  chosen_.push_back(piece);
  cost_ += cover_.cost(piece);
  for (std::uint32_t target : cover_.targetsOf(piece))
    if (holders_[target]++ == 0) unheld_.erase(target);
}

void OrbitCoverSearch::unchoose(std::uint32_t piece) {
  isChosen_[piece] = 0;
  chosen_.erase(std::find(chosen_.begin(), chosen_.end(), piece));
  cost_ -= cover_.cost(piece);
  for (std::uint32_t target : cover_.targetsOf(piece))
    if (--holders_[target] == 0) unheld_.insert(target);
}

std::int64_t OrbitCoverSearch::gain(std::uint32_t piece) {
  work_ += cover_.targetsOf(piece).size();
  std::int64_t gained = 0;
  for (std::uint32_t target : cover_.targetsOf(piece))
    if (holders_[target] == 0) gained += weight_[target];
  return gained;
}

std::int64_t OrbitCoverSearch::loss(std::uint32_t piece) {
  work_ += cover_.targetsOf(piece).size();
  std::int64_t lost = 0;
  for (std::uint32_t target : cover_.targetsOf(piece))
    if (holders_[target] == 1) lost += weight_[target];
  return lost;
}

// Adds the piece with the most gain per ticket until every target is held.
void OrbitCoverSearch::greedyFill(double chance) {
  while (unheld_.size() > 0) {
    std::uint32_t best = 0;
    double bestRatio = -1;
    for (std::uint32_t piece = 0; piece < cover_.pieceCount(); ++piece) {
      if (isChosen_[piece]) continue;
      const double noise = chance > 0 ? 1 + chance * random_.below(1000) / 1000.0 : 1;
      const double ratio = static_cast<double>(gain(piece)) / cover_.cost(piece) * noise;
      if (ratio > bestRatio) {
        bestRatio = ratio;
        best = piece;
      }
    }
    choose(best);
  }
}

// Keeps a complete cover if it is the cheapest yet, then takes out the
// pieces missed least per ticket until the cost is under the best.
void OrbitCoverSearch::recordAndTighten() {
  if (bestPieces_.empty() || cost_ < bestCost_) {
    bestCost_ = static_cast<std::uint32_t>(cost_);
    bestPieces_ = chosen_;
    bestAtStep_ = steps_;
  }
  budget_ = bestCost_ - 1;
  while (cost_ > budget_ && !chosen_.empty()) {
    std::uint32_t cheapest = chosen_.front();
    double fewest = std::numeric_limits<double>::max();
    for (std::uint32_t piece : chosen_) {
      const double missed = static_cast<double>(loss(piece)) / cover_.cost(piece);
      if (missed < fewest) {
        fewest = missed;
        cheapest = piece;
      }
    }
    unchoose(cheapest);
  }
}

void OrbitCoverSearch::restart() {
  while (!chosen_.empty()) unchoose(chosen_.back());
  std::fill(weight_.begin(), weight_.end(), 1);
  std::fill(tabuUntil_.begin(), tabuUntil_.end(), 0);
  greedyFill(kRestartChance);
  recordAndTighten();
}

std::uint64_t OrbitCoverSearch::run(std::uint64_t work) {
  const std::uint64_t start = work_;
  while (work_ - start < work && !finished_) {
    if (unheld_.size() == 0) {
      recordAndTighten();
    } else if (steps_ - bestAtStep_ > kStepsBeforeRestart) {
      bestAtStep_ = steps_;
      restart();
    } else {
      step();
    }
  }
  return work_ - start;
}

// Each chosen piece's loss, and which chosen piece holds each target that
// one piece alone holds, so that an exchange is weighed without looking at
// the targets of the piece it takes out.
void OrbitCoverSearch::weighChosen() {
  lossAlone_.assign(chosen_.size(), 0);
  relief_.assign(chosen_.size(), 0);
  for (std::size_t n = 0; n < chosen_.size(); ++n) {
    for (std::uint32_t held : cover_.targetsOf(chosen_[n])) {
      if (holders_[held] != 1) continue;
      soleHolder_[held] = static_cast<std::uint32_t>(n);
      lossAlone_[n] += weight_[held];
    }
    work_ += cover_.targetsOf(chosen_[n]).size();
  }
}

void OrbitCoverSearch::step() {
  ++steps_;
  const std::uint32_t target = unheld_[random_.below(unheld_.size())];
  constexpr std::uint32_t kNone = ~std::uint32_t{0};
  std::int64_t bestChange = std::numeric_limits<std::int64_t>::max();
  std::uint32_t added = kNone;
  std::uint32_t taken = kNone;
  std::uint32_t ties = 0;
  const auto consider = [&](std::int64_t change, std::uint32_t in, std::uint32_t out) {
    if (change < bestChange) {
      bestChange = change;
      ties = 0;
    } else if (change > bestChange) {
      return;
    }
    if (random_.below(++ties) == 0) {
      added = in;
      taken = out;
    }
  };
  weighChosen();
  for (std::uint32_t piece : cover_.holdersOf(target)) {
    if (isChosen_[piece] || tabuUntil_[piece] > steps_) continue;
    // What the piece would hold that none holds, and for each chosen piece
    // the part of its loss that the piece would hold instead.
    std::int64_t gained = 0;
    for (std::uint32_t held : cover_.targetsOf(piece)) {
      if (holders_[held] == 0) gained += weight_[held];
      if (holders_[held] == 1) relief_[soleHolder_[held]] += weight_[held];
    }
    if (cost_ + cover_.cost(piece) <= budget_) consider(-gained, piece, kNone);
    for (std::size_t n = 0; n < chosen_.size(); ++n) {
      if (cost_ - cover_.cost(chosen_[n]) + cover_.cost(piece) > budget_) continue;
      consider(lossAlone_[n] - relief_[n] - gained, piece, chosen_[n]);
    }
    for (std::uint32_t held : cover_.targetsOf(piece))
      if (holders_[held] == 1) relief_[soleHolder_[held]] = 0;
    work_ += cover_.targetsOf(piece).size() + chosen_.size();
  }
  if (added == kNone) {
    // Nothing fits the budget: a chosen piece makes room, or, with none
    // left, no cheaper cover is to be had from these pieces.
    if (chosen_.empty()) {
      finished_ = true;
      return;
    }
    const std::uint32_t out = chosen_[random_.below(static_cast<std::uint32_t>(chosen_.size()))];
    unchoose(out);
    tabuUntil_[out] = steps_ + kTabuTenure + 1;
    return;
  }
  if (taken != kNone) {
    unchoose(taken);
    tabuUntil_[taken] = steps_ + kTabuTenure + random_.below(kTabuTenure + 1);
  }
  choose(added);
  if (bestChange >= 0)
    for (std::uint32_t n = 0; n < unheld_.size(); ++n) ++weight_[unheld_[n]];
  work_ += unheld_.size() + 1;
}

}  // namespace drawmate::wheels
