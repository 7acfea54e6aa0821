// What the end-to-end tests share: the binaries under test (each build tree
// its own), a fixture that skips when tmux is missing, and the headless
// run of the probe program whose picture the real terminal must match.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"
#include "tmux_terminal.h"

namespace drawmate::e2e {

inline const char* const kDrawmateBinary = DRAWMATE_BINARY;
inline const char* const kProbeBinary = DRAWMATE_PROBE;

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxTerminal::available()) GTEST_SKIP() << "tmux is not installed";
  }

  TmuxTerminal& start(const TerminalRun& run) {
    terminal_ = std::make_unique<TmuxTerminal>(run);
    return *terminal_;
  }

 private:
  std::unique_ptr<TmuxTerminal> terminal_;
};

// The probe's picture after these keys, on the headless platform.
Screen headlessProbe(const std::vector<KeyEvent>& keys = {});

// Waits until the terminal shows `expected` and returns the differences
// that remain at the deadline (empty when it matched).
std::string waitForPicture(TmuxTerminal& terminal, const Screen& expected,
                           std::chrono::milliseconds deadline = 5s);

// A player types once the title is up: keys typed before the program has
// the terminal pass through its cooked modes (Enter becomes a line feed).
void waitForTitle(TmuxTerminal& terminal);
// The title, then a key, then the main menu.
void waitForMainMenu(TmuxTerminal& terminal);
// From the main menu to the quick picks' "Print These?" with this many
// picks, no number repeated; false when a screen on the way does not come.
bool reachQuickPicksPrintQuestion(TmuxTerminal& terminal, int picks);

}  // namespace drawmate::e2e
