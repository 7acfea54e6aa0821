// Where a command reads and writes, and what it may assume of them: the
// entry point fills this in from the process's own descriptors, tests from
// string streams. Colour is decided once, by the entry point, so that no
// command looks at the environment itself.
#pragma once

#include <istream>
#include <ostream>

namespace drawmate {

struct CommandStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  // A question may be asked only when a person can answer it.
  bool inputIsTerminal = false;
  // Standard output is a terminal and NO_COLOR is not set.
  bool colour = false;
  // A progress line redrawn in place is only for a person watching.
  bool errorsAreTerminal = false;
};

}  // namespace drawmate
