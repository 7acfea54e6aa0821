// The headless side of the round trips.
#include "e2e_support.h"

#include "headless_platform.h"
#include "probe_program.h"

namespace drawmate::e2e {

// Produces expected pictures without a terminal and steps a real one through its screens. The
// headless probe normally ends by running out of keys, so that exception is swallowed and the
// picture left standing is returned. The waiting functions look for text on fixed rows, and a key
// that depends on a screen is sent after the wait for it.
Screen headlessProbe(const std::vector<KeyEvent>& keys) {
  testing::HeadlessPlatform platform;
  for (const KeyEvent& key : keys) platform.press(key);
  try {
    runProbe(platform);
  } catch (const testing::ScriptExhausted&) {
  }
  return platform.shown();
}

std::string waitForPicture(TmuxTerminal& terminal, const Screen& expected,
                           std::chrono::milliseconds deadline) {
  std::string remaining;
  terminal.waitFor(
      [&](const CapturedScreen& shown) {
        // Overwritten at each look, so what is returned describes the last capture compared, not a
        // collection of passing differences.
        remaining = differences(expected, shown);
        return remaining.empty();
      },
      deadline);
  return remaining;
}

void waitForTitle(TmuxTerminal& terminal) {
  ASSERT_TRUE(terminal.waitFor([](const CapturedScreen& screen) {
    return screen.rowText(1).find("DRAWMATE LOTTERY") != std::string::npos;
  })) << "no title screen";
}

void waitForMainMenu(TmuxTerminal& terminal) {
  waitForTitle(terminal);
  terminal.typeText(" ");
  ASSERT_TRUE(terminal.waitFor([](const CapturedScreen& screen) {
    return screen.rowText(13).find("Help") != std::string::npos;
  })) << "no main menu";
}

bool reachQuickPicksPrintQuestion(TmuxTerminal& terminal, int picks) {
  const auto rowShows = [&terminal](int row, const std::string& text) {
    return terminal.waitFor([row, text](const CapturedScreen& screen) {
      return screen.rowText(row).find(text) != std::string::npos;
    });
  };
  // Each answer waits for its question, and the first missing one ends the walk with false.
  terminal.typeText("r");
  if (!rowShows(18, "different?")) return false;
  terminal.typeText("y");
  if (!rowShows(20, "(1-6)?")) return false;
  terminal.typeText(std::to_string(picks));
  terminal.sendKeys({"Enter"});
  return rowShows(5, "Print These?");
}

}  // namespace drawmate::e2e
