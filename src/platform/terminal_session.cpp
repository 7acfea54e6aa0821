// Starting ncursesw on the process's terminal and handing the terminal back.
#include "platform/terminal_session.h"

#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/signals.h"

namespace drawmate {
namespace {

// Long enough for the rest of a key's sequence to arrive over a slow link,
// short enough that Esc on its own feels immediate.
constexpr int kEscapeDelayMilliseconds = 25;

// A session without LANG (common over SSH and in service shells) would get
// the C locale's ASCII, and every line and block glyph would be lost.
void chooseUtf8CharacterSet() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// What a crash writes to leave the terminal usable: the normal screen, the
// cursor, plain colours, the keypad back in its normal mode.
std::string crashResetSequence() {
  std::string sequence;
  for (const char* capability : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const char* text = tigetstr(capability);
    if (text != nullptr && text != reinterpret_cast<const char*>(-1)) sequence += text;
  }
  return sequence;
}

void setUpKeysAndCursor() {
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  curs_set(1);
}

}  // namespace

TerminalSession::TerminalSession() {
  chooseUtf8CharacterSet();
  tcgetattr(STDIN_FILENO, &originalModes_);
  // Before ncursesw starts, so that it leaves these signals to us.
  signals::install(originalModes_);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    signals::uninstall();
    const char* type = std::getenv("TERM");
    throw std::runtime_error("cannot use the terminal type \"" + std::string(type ? type : "") +
                             "\"");
  }
  set_term(screen_);
  signals::setCrashReset(crashResetSequence());
  setUpKeysAndCursor();
}

void TerminalSession::restore() {
  if (screen_ == nullptr) return;
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &originalModes_);
  signals::uninstall();
}

}  // namespace drawmate
