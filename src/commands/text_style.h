// The few colours a command's table uses, as ANSI escape sequences around
// a text, or the text alone when the output is plain (piped, or NO_COLOR).
#pragma once

#include <string>

namespace drawmate {

class TextStyle {
 public:
  explicit TextStyle(bool colour) : colour_(colour) {}

  std::string heading(const std::string& text) const { return wrap("\x1b[1m", text); }
  std::string bonus(const std::string& text) const { return wrap("\x1b[33m", text); }
  std::string warning(const std::string& text) const { return wrap("\x1b[31m", text); }

 private:
  std::string wrap(const char* start, const std::string& text) const {
    return colour_ ? start + text + "\x1b[0m" : text;
  }

  bool colour_;
};

}  // namespace drawmate
