// The conversions of typed answers. Only the blank counts as a blank here:
// the line editor never puts a tab, a carriage return or a line feed into
// an answer.
#include "console/answer_conversion.h"

#include "console/number_reader.h"

namespace drawmate {
namespace {

bool onlyBlanksFrom(std::string_view text, std::size_t position) {
  return text.find_first_not_of(' ', position) == std::string_view::npos;
}

}  // namespace

NumberAnswer numberAnswerOf(std::string_view answer) {
  const NumberReading reading = readNumber(answer);
  if (reading.overflow) return {NumberAnswer::Status::Overflow};
  if (!onlyBlanksFrom(answer, reading.end)) return {NumberAnswer::Status::Bad};
  return {NumberAnswer::Status::Good, reading.value};
}

std::optional<std::string> textAnswerOf(std::string_view answer) {
  const std::size_t start = answer.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::string();
  if (answer[start] == '"') {
    const std::size_t close = answer.find('"', start + 1);
    if (close == std::string_view::npos) return std::string(answer.substr(start + 1));
    if (!onlyBlanksFrom(answer, close + 1)) return std::nullopt;
    return std::string(answer.substr(start + 1, close - start - 1));
  }
  const std::string_view text = answer.substr(start, answer.find_last_not_of(' ') + 1 - start);
  if (text.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(text);
}

}  // namespace drawmate
