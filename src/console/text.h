// The small number and text functions that the screens share.
#pragma once

#include <string>

namespace drawmate {

// The greatest whole number not above the value.
float floorOf(float value);
// The nearest whole number, a half going to the even neighbour: the rule
// wherever a number is used as a count, a loop bound or a table index.
float nearestWhole(float value);
// The nearest whole number, a half going away from zero (as std::round).
double wholeAwayFromZero(double value);
// A whole number as an int, clamped to [low, high]: the safe way to turn a
// stored value into a loop bound or an index.
int clampedWhole(float value, int low, int high);

// a-z to A-Z; every other character stays.
std::string upperCase(std::string text);
// The first or last character; the empty text for an empty text.
std::string firstChar(const std::string& text);
std::string lastChar(const std::string& text);
// The one-character text of a code 0-255; other codes fail with 5.
std::string charText(int code);

}  // namespace drawmate
