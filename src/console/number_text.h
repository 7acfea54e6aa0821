// The number text form that the screen, the printer and the data file share:
// a sign position (a blank or a minus sign), then the single-precision value
// rounded to 7 significant digits with no leading zero before the point and
// no trailing zeros after it; values outside the plain range take an
// exponent form such as 1E+08 or 1.234568E-05.
#pragma once

#include <string>

namespace drawmate {

// The form without the trailing blank that follows a number printed as an
// item: formatNumber(7) is " 7", formatNumber(-0.5f) is "-.5".
std::string formatNumber(float value);

// The form of a number printed as an item: formatNumber plus one blank.
std::string numberItem(float value);

}  // namespace drawmate
