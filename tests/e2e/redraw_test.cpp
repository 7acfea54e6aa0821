// A program stopped and continued finds the terminal as others left it,
// and draws its whole screen again, though nothing in its model changed.
// SIGSTOP, since a stop asked for by SIGTSTP is not taken by a process
// without a shell's job control above it, as here.
#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "drawmate_steps.h"
#include "e2e_support.h"

namespace drawmate::e2e {
namespace {

TEST(RedrawTest, AStopAndAContinueDrawTheWholeScreenAgain) {
  bench::DrawmateRun run({.binary = kDrawmateBinary});
  run.toTitle();
  run.toMainMenu();
  bench::PtyTerminal& terminal = run.terminal();
  kill(terminal.pid(), SIGSTOP);
  ASSERT_TRUE(terminal.waitFor([&](const bench::VtScreen&) { return terminal.stopped(); }, 5s));
  terminal.scribble("\033[H\033[2Jsomething else was here");
  kill(terminal.pid(), SIGCONT);
  run.expect("the main menu again", [](const bench::VtScreen& s) {
    return !s.shows("something else") && s.shows("eXit DrawMate") && s.shows("Balls:") &&
           s.shows("DrawMate  Lottery");
  });
}

}  // namespace
}  // namespace drawmate::e2e
