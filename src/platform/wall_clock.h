// The machine's clocks, as every platform of the program reads them.
#pragma once

#include <chrono>

#include "console/clock.h"

namespace drawmate {

// Today's date and the local time of day, to the hundredth of a second.
LocalTime localNow();
// A clock that only moves forward, from an arbitrary start.
std::chrono::microseconds monotonicClock();

}  // namespace drawmate
