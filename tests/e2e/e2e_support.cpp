// The headless side of the round trips.
#include "e2e_support.h"

#include "headless_platform.h"
#include "probe_program.h"

namespace drawmate::e2e {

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

}  // namespace drawmate::e2e
