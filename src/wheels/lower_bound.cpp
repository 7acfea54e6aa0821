// Both bounds in integer arithmetic, innermost factor first.
#include "wheels/lower_bound.h"

#include <algorithm>

#include "wheels/subsets.h"
#include "wheels/ticket.h"

namespace drawmate::wheels {
namespace {

std::uint64_t ceilDivide(std::uint64_t numerator, std::uint64_t denominator) {
  return (numerator + denominator - 1) / denominator;
}

}  // namespace

std::uint64_t schoenheimBound(int v, int k, int t) {
  std::uint64_t bound = 1;
  for (int depth = t - 1; depth >= 0; --depth)
    bound = ceilDivide(static_cast<std::uint64_t>(v - depth) * bound,
                       static_cast<std::uint64_t>(k - depth));
  return bound;
}

std::uint64_t countingBound(int v, Guarantee guarantee) {
  std::uint64_t metByOneTicket = 0;
  for (int held = guarantee.matched; held <= std::min(kTicketSize, guarantee.drawn); ++held)
    metByOneTicket +=
        binomial(kTicketSize, held) * binomial(v - kTicketSize, guarantee.drawn - held);
  return ceilDivide(binomial(v, guarantee.drawn), metByOneTicket);
}

std::uint64_t wheelLowerBound(int v, Guarantee guarantee) {
  if (guarantee.matched == guarantee.drawn)
    return schoenheimBound(v, kTicketSize, guarantee.matched);
  return countingBound(v, guarantee);
}

}  // namespace drawmate::wheels
