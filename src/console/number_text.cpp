// Rounds the exact binary value of a float to 7 significant digits, looking
// only at the first dropped digit (5 or more rounds up), then lays the digits
// out in the plain or the exponent form.
#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace drawmate {
namespace {

constexpr int kSignificantDigits = 7;

struct Decimal {
  std::string digits;  // 1 to 7 digits, no trailing zeros; "0" for zero
  int exponent = 0;    // value = d.ddd x 10^exponent
};

// A whole number below 10^7 has at most seven digits and no fraction, so
// its digits are the integer's, with nothing to round: the common case (a
// count, a ball, a menu value) costs no expansion.
Decimal wholeDigits(float magnitude) {
  std::string digits = std::to_string(static_cast<long>(magnitude));
  const int exponent = static_cast<int>(digits.size()) - 1;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

Decimal roundToSevenDigits(float magnitude) {
  if (magnitude == 0.0f) return {"0", 0};
  constexpr float kFirstWithEightDigits = 1e7f;
  if (magnitude < kFirstWithEightDigits && magnitude == std::floor(magnitude))
    return wholeDigits(magnitude);
  // A float's exact decimal expansion has fewer than 160 significant
  // digits, so this prints it without any rounding of its own.
  char buffer[192];
  std::snprintf(buffer, sizeof buffer, "%.160e", static_cast<double>(magnitude));
  std::string expansion;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') expansion += *p;
  }
  int exponent = std::atoi(p + 1);

  std::string digits = expansion.substr(0, kSignificantDigits);
  if (expansion[kSignificantDigits] >= '5') {
    int i = kSignificantDigits - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

bool fitsPlainForm(const Decimal& d) {
  const int placesAfterPoint = static_cast<int>(d.digits.size()) - 1 - d.exponent;
  return d.exponent < kSignificantDigits && placesAfterPoint <= kSignificantDigits;
}

std::string plainForm(const Decimal& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "." + std::string(-d.exponent - 1, '0') + d.digits;
  if (count <= d.exponent + 1) return d.digits + std::string(d.exponent + 1 - count, '0');
  return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

std::string exponentForm(const Decimal& d) {
  std::string mantissa = d.digits.substr(0, 1);
  if (d.digits.size() > 1) mantissa += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return mantissa + exponent;
}

}  // namespace

std::string formatNumber(float value) {
  const std::string sign = std::signbit(value) && value != 0.0f ? "-" : " ";
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return sign + "Inf";
  const Decimal d = roundToSevenDigits(std::fabs(value));
  return sign + (fitsPlainForm(d) ? plainForm(d) : exponentForm(d));
}

std::string numberItem(float value) {
  return formatNumber(value) + " ";
}

}  // namespace drawmate
