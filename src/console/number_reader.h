// The number syntax that typed answers and the data file share: an optional
// sign, digits with an optional point, an optional exponent (E or D in either
// case); or &H with hexadecimal digits, &O or & alone with octal digits.
// Blanks, tabs, line feeds and carriage returns between the characters are
// skipped, so "2 5" reads as 25. Reading never fails: it says where it
// stopped and whether the value was too large for single precision.
#pragma once

#include <cstddef>
#include <string_view>

namespace drawmate {

struct NumberReading {
  float value = 0.0f;   // 0 when no digits were read; +-FLT_MAX on overflow
  std::size_t end = 0;  // where reading stopped, trailing blanks skipped
  bool overflow = false;
};

NumberReading readNumber(std::string_view text);

// A blank in the number syntax's sense: skipped wherever it stands.
bool isNumberBlank(char c);

}  // namespace drawmate
