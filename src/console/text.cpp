// Whole numbers and texts.
#include "console/text.h"

#include <cmath>

#include "console/failure.h"
#include "console/rounding.h"

namespace drawmate {

float floorOf(float value) {
  return std::floor(value);
}

float nearestWhole(float value) {
  return nearestEvenWhole(value);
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
