// The program's version, given once, in the top CMakeLists.txt's project();
// the title screen, --version and the manual page all take it from there.
#pragma once

#include <string_view>

namespace drawmate {

inline constexpr std::string_view kVersion = DRAWMATE_VERSION;

}  // namespace drawmate
