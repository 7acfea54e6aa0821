// Rounding to whole numbers without the C maths library. These few
// roundings were all the full-screen program asked of libm, and mapping
// libm brings some 250 kB of its pages into the program's memory at every
// start; so they are done here with the floating-point unit's own rounding.
// Each gives exactly what the library function named with it gives, for
// every value, in the default rounding mode (which the program never
// changes); tests/console/rounding_test.cpp holds them to that.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace drawmate {

// As std::nearbyint: the nearest whole number, a half to the even one.
// From 2 to the power of the mantissa's width on, every value is whole, so
// adding that to a smaller magnitude rounds it to a whole number, which
// taking it away again leaves exactly. Optimised, fabs and copysign are
// bit operations of the compiler's, not calls.
template <std::floating_point Number>
Number nearestEvenWhole(Number value) {
  constexpr Number kAllWhole = 1 / std::numeric_limits<Number>::epsilon();
  const Number magnitude = std::fabs(value);
  if (!(magnitude < kAllWhole)) return value;  // whole already, infinite or NaN
  return std::copysign((magnitude + kAllWhole) - kAllWhole, value);
}

// As std::round: the nearest whole number, a half away from zero. The
// difference from the even neighbour is exact, so a half is seen as one.
template <std::floating_point Number>
Number nearestWholeAwayFromZero(Number value) {
  const Number even = nearestEvenWhole(value);
  if (std::fabs(value - even) != Number(0.5)) return even;
  return value + std::copysign(Number(0.5), value);
}

}  // namespace drawmate
