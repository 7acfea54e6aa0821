// The local search that repairs a wheel a ticket short: it picks an unmet
// target at random, weighs every swap of one number that would meet it (on
// the tickets that share the most numbers with it, or with one of its
// images under a symmetry) and makes the best, even when that costs more
// than it gains. A number just swapped out of a ticket may not come back
// into it for a few moves (a tabu list), which keeps the search from
// undoing its last steps, unless coming back completes the wheel. When no
// swap helps, every target still unmet weighs more, so that the targets the
// search keeps giving up grow dearer than the ones any move can fix.
//
// The search owns its coverage, which holds its tickets from the start.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "wheels/search_random.h"
#include "wheels/swap_cost.h"
#include "wheels/ticket.h"
#include "wheels/ticket_choice.h"

namespace drawmate::wheels {

template <typename Coverage>
class RepairSearch {
 public:
  RepairSearch(Coverage coverage, std::vector<NumberSet> tickets, SearchRandom& random)
      : coverage_(std::move(coverage)),
        tickets_(std::move(tickets)),
        tabuUntil_(tickets_.size()),
        random_(random) {}

  const Coverage& coverage() const { return coverage_; }
  const std::vector<NumberSet>& tickets() const { return tickets_; }
  bool complete() const { return coverage_.unmetCount() == 0; }
  bool canDrop() const { return tickets_.size() > 1; }

  // Takes out the ticket whose loss leaves the fewest targets unmet.
  void dropTicket() {
    const std::size_t chosen = cheapestTicket(coverage_, tickets_, random_);
    coverage_.remove(tickets_[chosen]);
    tickets_[chosen] = tickets_.back();
    tickets_.pop_back();
    tabuUntil_[chosen] = tabuUntil_.back();
    tabuUntil_.pop_back();
  }

  // Back to these tickets, with nothing forbidden.
  void restartFrom(const std::vector<NumberSet>& tickets) {
    for (NumberSet ticket : tickets_) coverage_.remove(ticket);
    tickets_ = tickets;
    for (NumberSet ticket : tickets_) coverage_.add(ticket);
    tabuUntil_.assign(tickets_.size(), {});
  }

  // Makes up to `count` moves, fewer once the wheel is complete; returns how
  // many it made.
  int moves(int count) {
    int move = 0;
    for (; move < count && !complete(); ++move) step();
    return move;
  }

 private:
  // A move stays forbidden for this many moves and up to as many again, the
  // spread keeping two tickets from falling into step with each other.
  static constexpr std::uint32_t kTabuTenure = 10;

  struct Swap {
    std::size_t ticket;
    NumberSet out;
    NumberSet in;
  };

  void step() {
    ++moveCount_;
    closestTickets(coverage_, tickets_, coverage_.unmet(random_.below(coverage_.unmetCount())),
                   candidates_);
    std::int64_t best = 0;
    swaps_.clear();
    for (const CloseTicket& candidate : candidates_) {
      const NumberSet from = tickets_[candidate.ticket];
      for (NumberSet outs = from & ~candidate.target; outs != 0; outs &= outs - 1)
        for (NumberSet ins = candidate.target & ~from; ins != 0; ins &= ins - 1) {
          const Swap swap{candidate.ticket, outs & (~outs + 1), ins & (~ins + 1)};
          const SwapCost cost = coverage_.weighedCostOfSwap(from, from ^ swap.out ^ swap.in);
          const bool completes = static_cast<int>(coverage_.unmetCount()) + cost.unmet == 0;
          if (forbidden(swap.ticket, swap.in) && !completes) continue;
          if (swaps_.empty() || cost.weighted < best) {
            best = cost.weighted;
            swaps_.clear();
          }
          if (cost.weighted == best) swaps_.push_back(swap);
        }
    }
    if (swaps_.empty()) return;
    if (best >= 0) coverage_.weighUnmet();
    make(swaps_[random_.below(static_cast<std::uint32_t>(swaps_.size()))]);
  }

  void make(const Swap& swap) {
    const NumberSet from = tickets_[swap.ticket];
    const NumberSet to = from ^ swap.out ^ swap.in;
    coverage_.swap(from, to);
    tickets_[swap.ticket] = to;
    tabuUntil_[swap.ticket][position(swap.out)] =
        moveCount_ + kTabuTenure + random_.below(kTabuTenure + 1);
  }

  bool forbidden(std::size_t ticket, NumberSet number) const {
    return tabuUntil_[ticket][position(number)] > moveCount_;
  }

  static std::size_t position(NumberSet number) {
    return static_cast<std::size_t>(std::countr_zero(number));
  }

  Coverage coverage_;
  std::vector<NumberSet> tickets_;
  // Per ticket and position: the move up to which that number may not come
  // back into the ticket.
  std::vector<std::array<std::uint64_t, kLargestPool>> tabuUntil_;
  SearchRandom& random_;
  std::uint64_t moveCount_ = 0;
  std::vector<CloseTicket> candidates_;
  std::vector<Swap> swaps_;
};

}  // namespace drawmate::wheels
