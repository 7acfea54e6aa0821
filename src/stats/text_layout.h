// The small pieces of layout the readable outputs share: sentences wrapped
// to the terminal's width and counts with their thousands separated.
#pragma once

#include <string>

namespace drawmate {

// Words wrapped to lines of at most width characters (a word longer than a
// line stays whole).
std::string wrappedText(const std::string& text, std::size_t width);
// A number to the nearest whole, thousands separated: 20,000.
std::string groupedWhole(double value);

}  // namespace drawmate
