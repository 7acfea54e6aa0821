// Date and time texts.
#include "console/clock.h"

#include <cstdio>

namespace drawmate {

float secondsSinceMidnight(const LocalTime& time) {
  const double seconds = time.hour * 3600.0 + time.minute * 60.0 + time.second;
  return static_cast<float>(seconds + time.hundredths / 100.0);
}

std::string dateTextOf(const LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", time.month, time.day, time.year);
  return text;
}

std::string timeTextOf(const LocalTime& time) {
  int total = time.hour * 3600 + time.minute * 60 + time.second + (time.hundredths >= 50 ? 1 : 0);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
  return text;
}

}  // namespace drawmate
