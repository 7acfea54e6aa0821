// Turning a finished answer line into the value asked for. A number answer
// is the number syntax with nothing but blanks after it; a text answer is
// either a quoted text (blanks only after the closing quote) or the rest of
// the line without its trailing blanks, where a comma is not allowed.
// Neither conversion throws: a bad answer is a result, asked again by the
// caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drawmate {

struct NumberAnswer {
  enum class Status { Good, Bad, Overflow };

  Status status = Status::Good;
  float value = 0.0f;  // meaningful only for a good answer
};

NumberAnswer numberAnswerOf(std::string_view answer);

// The text, or nothing for a bad answer.
std::optional<std::string> textAnswerOf(std::string_view answer);

}  // namespace drawmate
