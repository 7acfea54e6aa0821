// Layout templates: literal text with a text field (a backslash, blanks, a
// backslash: as wide as both backslashes and the blanks between them) and a
// digit field of # signs. The main menu's status line is made with one.
#pragma once

#include <string>

namespace drawmate {

inline constexpr const char* kStatusTemplate =
    "      State: \\                                             \\ Balls: ##";

// The characters the template gives for one text and one number: the text
// left-aligned and padded or cut to its field; the number rounded half away
// from zero and right-aligned, or, when it needs more columns than the
// field has, a percent sign followed by the whole number.
std::string formatUsing(const std::string& layout, const std::string& text, float number);

}  // namespace drawmate
