// The terminal's set-up and its restore. Setting up chooses a UTF-8
// character set (the glyphs need one), notes the terminal's modes, installs
// the signal handlers and starts ncursesw with raw keys: no echo, no line
// buffering, Ctrl+C as a key, Enter as 13, function keys decoded, and an
// escape delay short enough that a lone Esc is taken at once. The program
// draws on the normal screen, so that its last picture stays when it ends.
// Restoring puts back exactly the modes that were found, whatever ncursesw
// did meanwhile.
#pragma once

#include <termios.h>

#include <optional>

#include "console/screen.h"
#include "platform/ncurses_api.h"

namespace drawmate {

class TerminalSession {
 public:
  // Throws std::runtime_error when the terminal type cannot be used.
  TerminalSession();
  ~TerminalSession() { restore(); }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Ends the session, leaving the terminal's cursor where the program's
  // last screen had it, when given; later calls do nothing.
  void restore(std::optional<Cursor> cursor = std::nullopt);

 private:
  termios originalModes_{};
  SCREEN* screen_ = nullptr;
};

}  // namespace drawmate
