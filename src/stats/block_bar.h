// A bar of block characters for a value out of the largest of its chart:
// whole blocks (U+2588) and one partial block of eighths (U+2589 to U+258F),
// in UTF-8, so that a chart reads at a glance in any terminal.
#pragma once

#include <string>

namespace drawmate {

// A bar of at most width cells; empty for a value of 0 or less.
std::string blockBar(double value, double largest, int width);

}  // namespace drawmate
