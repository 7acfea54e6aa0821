// Simulated annealing at a fixed number of tickets, the standard method for
// covering designs (Nurmela and Östergård): the cost is the number of unmet
// targets, a move picks an unmet target at random and one of the tickets
// closest to it, and swaps one of that ticket's other numbers for the
// target's missing one, which meets the target. A move that costs more is
// still made with the Metropolis chance exp(-change / temperature); the
// temperature falls geometrically after a number of moves in proportion to
// the tickets, and when it has gone cold without completing the wheel it
// starts hot again from where it is. The change is read from the counts of
// the swapped ticket's own targets, and a close ticket is usually found by
// drawing a few at random, so a move costs about the same whatever the
// size of the wheel.
//
// The search owns its coverage, which holds its tickets from the start.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "wheels/search_random.h"
#include "wheels/ticket.h"
#include "wheels/ticket_choice.h"

namespace drawmate::wheels {

// Temperatures are in targets (orbits of targets under a symmetry) per move.
struct CoolingSchedule {
  double hottest = 1.0;
  double coldest = 0.1;
  double cooling = 0.99;
  // Moves at one temperature, per ticket of the wheel.
  std::uint32_t movesPerTicket = 4;
};

template <typename Coverage>
class AnnealingSearch {
 public:
  AnnealingSearch(Coverage coverage, std::vector<NumberSet> tickets, SearchRandom& random,
                  CoolingSchedule schedule = {})
      : coverage_(std::move(coverage)),
        tickets_(std::move(tickets)),
        random_(random),
        schedule_(schedule) {
    setTemperature(schedule_.hottest);
  }

  const Coverage& coverage() const { return coverage_; }
  const std::vector<NumberSet>& tickets() const { return tickets_; }
  bool complete() const { return coverage_.unmetCount() == 0; }
  bool canDrop() const { return tickets_.size() > 1; }
  double temperature() const { return temperature_; }

  // Takes out the ticket whose loss leaves the fewest targets unmet; the
  // temperature stays where it is.
  void dropTicket() {
    const std::size_t chosen = cheapestTicket(coverage_, tickets_, random_);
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

  // Makes up to `count` moves, fewer once the wheel is complete; returns how
  // many it made.
  int moves(int count) {
    int move = 0;
    for (; move < count && !complete(); ++move) {
      step();
      if (++movesAtThisTemperature_ >= schedule_.movesPerTicket * tickets_.size()) cool();
    }
    return move;
  }

 private:
  void step() {
    const auto [chosen, target] =
        closeTicket(coverage_.unmet(random_.below(coverage_.unmetCount())));
    const NumberSet from = tickets_[chosen];
    const NumberSet to =
        from ^ randomMember(from & ~target, random_) ^ randomMember(target & ~from, random_);
    const int change = coverage_.costOfSwap(from, to);
    if (change <= 0 || random_.next() < acceptance(change)) {
      coverage_.swap(from, to);
      tickets_[chosen] = to;
    }
  }

  // One of the tickets closest to the target (or to one of its images), at
  // random. Those a move away from meeting it are usually common enough to
  // be found by drawing tickets at random, which costs far less than
  // looking at every ticket; when a few draws find none, every ticket is
  // looked at.
  CloseTicket closeTicket(NumberSet target) {
    const int wanted = coverage_.threshold() - 1;
    const auto ticketCount = static_cast<std::uint32_t>(tickets_.size());
    for (int draw = 0; draw < kDrawsBeforeLooking; ++draw) {
      const std::size_t ticket = random_.below(ticketCount);
      const NumberSet image = coverage_.image(target, random_.below(coverage_.imageCount()));
      if (sharedNumbers(tickets_[ticket], image) == wanted) {
        countLooks(coverage_, static_cast<std::uint64_t>(draw) + 1);
        return {ticket, image};
      }
    }
    countLooks(coverage_, kDrawsBeforeLooking);
    closestTickets(coverage_, tickets_, target, close_);
    return close_[random_.below(static_cast<std::uint32_t>(close_.size()))];
  }

  // The chance of making a move that costs `change`, as a threshold for a
  // random 64-bit word.
  std::uint64_t acceptance(int change) const {
    if (change < static_cast<int>(std::size(acceptance_))) return acceptance_[change];
    return chance(change);
  }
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

  static constexpr int kDrawsBeforeLooking = 64;

  Coverage coverage_;
  std::vector<NumberSet> tickets_;
  SearchRandom& random_;
  CoolingSchedule schedule_;
  double temperature_ = 0;
  std::uint64_t movesAtThisTemperature_ = 0;
  std::uint64_t acceptance_[64] = {};
  std::vector<CloseTicket> close_;
};

}  // namespace drawmate::wheels
