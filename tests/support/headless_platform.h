// A platform without a terminal, for tests: the keys come from a script, the
// clock is virtual and only moves when the program sleeps or a test sets it,
// bells are counted, and the last screen shown is kept for inspection.
// A pause in the script is a moment where the player looks at the screen:
// the program finds no key, shows its screen and waits, and the picture is
// kept as a snapshot. When the program waits for a key after the script is
// used up, the wait throws ScriptExhausted: the run stops there, with that
// screen on view.
#pragma once

#include <chrono>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/platform.h"

namespace drawmate::testing {

class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the program waited for a key after the script ran out") {}
};

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  // Each byte is one ordinary key press ("\r" is Enter, "\x1b" Esc).
  void type(std::string_view characters);
  void press(Key key, Modifier modifier = Modifier::None);
  void press(const KeyEvent& event) { keys_.push_back(event); }
  void pause() { keys_.push_back(std::nullopt); }
  std::size_t keysLeft() const { return keys_.size(); }

  void setTime(const LocalTime& time);

  // What the display shows: the screen as of the last wait.
  const Screen& shown() const { return shown_; }
  // The screen shown at each pause, in script order.
  const std::vector<Screen>& snapshots() const { return snapshots_; }
  int showCount() const { return showCount_; }
  int bells() const { return bells_; }
  std::chrono::milliseconds slept() const { return slept_; }

  void show(const Screen& screen) override;
  std::optional<KeyEvent> takeKey() override;
  void waitForKey() override;
  void ringBell() override { ++bells_; }
  LocalTime now() override;
  void sleepFor(std::chrono::milliseconds duration) override;

 private:
  std::deque<std::optional<KeyEvent>> keys_;  // nullopt: a pause
  Screen shown_;
  std::vector<Screen> snapshots_;
  int showCount_ = 0;
  int bells_ = 0;
  std::chrono::sys_time<std::chrono::milliseconds> clock_;
  std::chrono::milliseconds slept_{0};
};

}  // namespace drawmate::testing
