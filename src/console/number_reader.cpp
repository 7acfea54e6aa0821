// A small scanner over the number syntax. The decimal form is collected into
// a plain string and converted by strtof, which rounds correctly; the &H and
// &O forms are accumulated as whole numbers.
#include "console/number_reader.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace drawmate {
namespace {

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) { skipBlanks(); }

  // The next non-blank character, or 0 at the end.
  char peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  void advance() {
    ++position_;
    skipBlanks();
  }
  bool accept(char c) {
    if (peek() != c) return false;
    advance();
    return true;
  }
  std::size_t position() const { return position_; }

 private:
  void skipBlanks() {
    while (position_ < text_.size() && isNumberBlank(text_[position_])) ++position_;
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int digitValue(char c, int base) {
  int value = -1;
  if (isDigit(c)) value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

NumberReading finish(double value, const Scanner& scanner) {
  if (std::fabs(value) > FLT_MAX) {
    return {std::copysign(FLT_MAX, static_cast<float>(value)), scanner.position(), true};
  }
  return {static_cast<float>(value), scanner.position(), false};
}

NumberReading readWhole(Scanner& scanner, int base) {
  double value = 0;
  for (int digit; (digit = digitValue(scanner.peek(), base)) >= 0; scanner.advance()) {
    value = value * base + digit;
  }
  return finish(value, scanner);
}

void collectDigits(Scanner& scanner, std::string& into) {
  while (isDigit(scanner.peek())) {
    into += scanner.peek();
    scanner.advance();
  }
}

NumberReading readDecimal(Scanner& scanner) {
  std::string plain = "0";
  if (scanner.peek() == '+' || scanner.peek() == '-') {
    plain.insert(plain.begin(), scanner.peek());
    scanner.advance();
  }
  collectDigits(scanner, plain);
  if (scanner.accept('.')) {
    plain += '.';
    collectDigits(scanner, plain);
  }
  const char marker = scanner.peek();
  if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
    scanner.advance();
    std::string exponent = "e";
    if (scanner.peek() == '+' || scanner.peek() == '-') {
      exponent += scanner.peek();
      scanner.advance();
    }
    collectDigits(scanner, exponent);
    if (isDigit(exponent.back())) plain += exponent;
  }
  // strtof rounds the decimal text straight to single precision; a value
  // beyond the largest float comes back as an infinity.
  return finish(std::strtof(plain.c_str(), nullptr), scanner);
}

}  // namespace

bool isNumberBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

NumberReading readNumber(std::string_view text) {
  Scanner scanner(text);
  if (!scanner.accept('&')) return readDecimal(scanner);
  if (scanner.accept('H') || scanner.accept('h')) return readWhole(scanner, 16);
  if (scanner.accept('O') || scanner.accept('o')) return readWhole(scanner, 8);
  return readWhole(scanner, 8);
}

}  // namespace drawmate
