// Whole numbers and texts.
#include "console/text.h"

#include <cmath>

#include "console/failure.h"

namespace drawmate {

float floorOf(float value) {
  return std::floor(value);
}

// The roundings are worked out here rather than taken from libm, which the
// program would otherwise map at every start for them alone: floor, fabs
// and copysign compile to a few instructions, and below the first power of
// two without a fraction (2^23 for a float, 2^52 for a double) the
// fraction that value - floor(value) gives is exact. From there on, and for
// infinities and NaN, a value is its own nearest whole number.
float nearestWhole(float value) {
  constexpr float kFirstWithoutFraction = 8388608.0f;
  if (!(std::fabs(value) < kFirstWithoutFraction)) return value;
  const float below = std::floor(value);
  const float fraction = value - below;
  const bool belowIsOdd = static_cast<long>(below) % 2 != 0;
  const float whole = fraction > 0.5f || (fraction == 0.5f && belowIsOdd) ? below + 1 : below;
  // -0.3 rounds to -0, as the sign of a zero can show in print.
  return std::copysign(whole, value);
}

double wholeAwayFromZero(double value) {
  constexpr double kFirstWithoutFraction = 4503599627370496.0;
  if (!(std::fabs(value) < kFirstWithoutFraction)) return value;
  const double magnitude = std::fabs(value);
  const double below = std::floor(magnitude);
  return std::copysign(magnitude - below >= 0.5 ? below + 1 : below, value);
}

int clampedWhole(float value, int low, int high) {
  const float whole = nearestWhole(value);
  if (!(whole >= static_cast<float>(low))) return low;  // also NaN
  if (whole > static_cast<float>(high)) return high;
  return static_cast<int>(whole);
}

std::string upperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string firstChar(const std::string& text) {
  return text.substr(0, 1);
}

std::string lastChar(const std::string& text) {
  return text.empty() ? std::string() : text.substr(text.size() - 1);
}

std::string charText(int code) {
  if (code < 0 || code > 255) fail(FailureCode::IllegalFunctionCall);
  return std::string(1, static_cast<char>(code));
}

}  // namespace drawmate
