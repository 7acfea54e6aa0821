// The conversions of finished answers: the number syntax with only blanks
// after it, and the quoted and unquoted text forms.
#include "console/answer_conversion.h"

#include <gtest/gtest.h>

namespace drawmate {
namespace {

using Status = NumberAnswer::Status;

TEST(AnswerConversionTest, NumberAnswers) {
  struct {
    const char* answer;
    Status status;
    float value;
  } cases[] = {
      {"", Status::Good, 0},         {"   ", Status::Good, 0},       {"12  ", Status::Good, 12},
      {"  49", Status::Good, 49},    {"1,2", Status::Bad, 0},        {"2 5", Status::Good, 25},
      {"1E2", Status::Good, 100},    {"1d2", Status::Good, 100},     {"-3.5", Status::Good, -3.5f},
      {"&H1F", Status::Good, 31},    {"&O17", Status::Good, 15},     {"&17", Status::Good, 15},
      {"&18", Status::Bad, 0},       {"abc", Status::Bad, 0},        {"12a", Status::Bad, 0},
      {"1e39", Status::Overflow, 0}, {"-1e39", Status::Overflow, 0}, {"1e-50", Status::Good, 0},
  };
  for (const auto& c : cases) {
    const NumberAnswer answer = numberAnswerOf(c.answer);
    EXPECT_EQ(answer.status, c.status) << '"' << c.answer << '"';
    if (c.status == Status::Good) {
      EXPECT_EQ(answer.value, c.value) << '"' << c.answer << '"';
    }
  }
}

TEST(AnswerConversionTest, TextAnswers) {
  struct {
    const char* answer;
    std::optional<std::string> text;  // nothing: asked again
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"  New York  ", "New York"},
      {"A, B", std::nullopt},
      {"\"A, B\"", "A, B"},
      {"  \"A, B\"  ", "A, B"},
      {"\"A, B\" x", std::nullopt},
      {"\"  padded \"", "  padded "},
      {"\"no closing quote, ok", "no closing quote, ok"},
      {"\"\"", ""},
      {"say \"hi\"", "say \"hi\""},
      {"12,", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(textAnswerOf(c.answer), c.text) << '"' << c.answer << '"';
}

}  // namespace
}  // namespace drawmate
