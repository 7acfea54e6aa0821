// The small light blue box with " Print These? " in green that the analyzer
// and the quick picks draw at the right of their screens once the numbers
// stand, each at its own rows.
#pragma once

#include "console/console.h"

namespace drawmate {

// Rows topRow to topRow + 2, columns 60 to 75. The colour is left at light
// blue on black.
void drawPrintTheseBox(Console& console, int topRow);

}  // namespace drawmate
