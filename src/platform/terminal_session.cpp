// Starting ncursesw on the process's terminal and handing the terminal back.
#include "platform/terminal_session.h"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/signals.h"

// Last: it defines a macro for every terminal capability.
#include <term.h>

namespace drawmate {
namespace {

// Long enough for the rest of a key's sequence to arrive over a slow link,
// short enough that Esc on its own feels immediate.
constexpr int kEscapeDelayMilliseconds = 25;

// A session without LANG (common over SSH and in service shells) would get
// the C locale's ASCII, and every line and block glyph would be lost.
// Numbers are read and written with a decimal point whatever the player's
// locale says, or "3.5" would read as 3 under a locale with a decimal comma.
void chooseUtf8CharacterSet() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The program's last screen stays standing when it ends (the main menu after
// X), so it draws on the terminal's normal screen, not the alternate one.
// newterm has already queued the switch to the alternate screen; a first
// update sends it with a clear, then the switch is undone and the normal
// screen cleared the same way, so that ncursesw's picture of the terminal
// (blank, cursor at home) holds there too. Both switches are then taken out
// of the terminal's description for the rest of the run.
void stayOnTheNormalScreen() {
  if (enter_ca_mode == nullptr || exit_ca_mode == nullptr || clear_screen == nullptr) return;
  refresh();
  putp(exit_ca_mode);
  putp(clear_screen);
  std::fflush(stdout);
  enter_ca_mode = nullptr;
  exit_ca_mode = nullptr;
}

// What a crash writes to leave the terminal usable: the normal screen, the
// cursor, plain colours, the keypad back in its normal mode.
std::string crashResetSequence() {
  std::string sequence;
  for (const char* capability : {"sgr0", "cnorm", "rmkx"}) {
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

std::string terminalType() {
  const char* type = std::getenv("TERM");
  return "\"" + std::string(type ? type : "") + "\"";
}

[[noreturn]] void failForTheSystem(int error) {
  throw std::runtime_error(std::string("cannot open the terminal: ") + std::strerror(error));
}

// The search for the terminal's description says only "not found", even
// when the description could not be opened for want of a free descriptor;
// so that the message names the real reason, one is asked for here.
int descriptorShortage() {
  const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (probe < 0) return errno;
  close(probe);
  return 0;
}

// The terminal's description, looked at before ncursesw takes the terminal
// (which, refused, would keep memory it can never give back). Every screen
// is drawn by placing the cursor: a terminal that cannot would run them all
// together on one line.
void requireUsableTerminalType() {
  int found = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) {
    if (const int shortage = descriptorShortage()) failForTheSystem(shortage);
    throw std::runtime_error("cannot use the terminal type " + terminalType());
  }
  const bool placesTheCursor = cursor_address != nullptr;
  del_curterm(cur_term);
  if (!placesTheCursor) {
    throw std::runtime_error("the terminal type " + terminalType() + " cannot place the cursor");
  }
}

}  // namespace

TerminalSession::TerminalSession() {
  chooseUtf8CharacterSet();
  tcgetattr(STDIN_FILENO, &originalModes_);
  // Before ncursesw starts, so that it leaves these signals to us.
  if (!signals::install(originalModes_)) failForTheSystem(errno);
  try {
    requireUsableTerminalType();
  } catch (...) {
    signals::uninstall();
    throw;
  }
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const int shortage = descriptorShortage();
    signals::uninstall();
    if (shortage != 0) failForTheSystem(shortage);
    throw std::runtime_error("cannot use the terminal type " + terminalType());
  }
  set_term(screen_);
  // Keys are taken raw before the switch back to the normal screen, whose
  // clearing then removes whatever the terminal echoed of keys typed early.
  setUpKeysAndCursor();
  stayOnTheNormalScreen();
  signals::setCrashReset(crashResetSequence());
}

void TerminalSession::restore(std::optional<Cursor> cursor) {
  if (screen_ == nullptr) return;
  endwin();
  if (cursor && cursor_address != nullptr) {
    putp(tparm(cursor_address, cursor->row - 1, cursor->column - 1));
    std::fflush(stdout);
  }
  delscreen(screen_);
  screen_ = nullptr;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &originalModes_);
  signals::uninstall();
}

}  // namespace drawmate
