// The wall clock as the console reads it: the local date and the time of day
// to the hundredth of a second, and the texts made from them.
#pragma once

#include <string>

namespace drawmate {

struct LocalTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// Seconds since midnight, with hundredths, in single precision.
float secondsSinceMidnight(const LocalTime& time);
// MM-DD-YYYY.
std::string dateTextOf(const LocalTime& time);
// HH:MM:SS on a 24-hour clock, rounded to the nearest second; there is no
// wrap at midnight, so 23:59:59.50 reads 24:00:00.
std::string timeTextOf(const LocalTime& time);

}  // namespace drawmate
