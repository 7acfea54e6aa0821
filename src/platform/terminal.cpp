// Stand-in until the terminal is drawn through ncursesw.
#include "platform/terminal.h"

#include <cstdio>

namespace drawmate {

int runOnTerminal(const std::function<int(Platform&)>&) {
  std::fputs("drawmate: the terminal front end is not built yet\n", stderr);
  return 1;
}

}  // namespace drawmate
