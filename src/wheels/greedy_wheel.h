// The search's starting wheel, built ticket by ticket: each new ticket starts
// from T numbers of a target that no ticket meets yet and grows one number at
// a time, always by the number that meets the most unmet targets (the lowest
// such number on a tie). It ends when every target is met, so it keeps the
// guarantee by construction, with some 25 to 40 % more tickets than needed.
// Under a symmetry the coverage takes each ticket for its whole orbit.
#pragma once

#include <vector>

#include "wheels/ticket.h"

namespace drawmate::wheels {

template <typename Coverage>
std::vector<NumberSet> greedyTickets(Coverage& coverage, int poolSize) {
  std::vector<NumberSet> tickets;
  const NumberSet pool = wholePool(poolSize);
  while (coverage.unmetCount() > 0) {
    NumberSet ticket = 0;
    for (NumberSet rest = coverage.unmet(0); sizeOf(ticket) < coverage.threshold();
         rest &= rest - 1)
      ticket |= rest & (~rest + 1);
    while (sizeOf(ticket) < kTicketSize) {
      NumberSet bestNumber = 0;
      int bestGain = -1;
      for (NumberSet rest = pool & ~ticket; rest != 0; rest &= rest - 1) {
        const NumberSet number = rest & (~rest + 1);
        const int gain = coverage.gainOfAdding(ticket | number);
        if (gain > bestGain) {
          bestGain = gain;
          bestNumber = number;
        }
      }
      ticket |= bestNumber;
    }
    coverage.add(ticket);
    tickets.push_back(ticket);
  }
  return tickets;
}

}  // namespace drawmate::wheels
