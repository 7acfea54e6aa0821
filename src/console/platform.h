// What the console needs from the machine it runs on: a place to show the
// 80x25 cells, the keyboard queue, the bell, the clock and a way to pause.
// The real terminal implements it for the program; a headless one with
// scripted keys and a virtual clock implements it for the tests.
#pragma once

#include <chrono>
#include <optional>

#include "console/clock.h"
#include "console/keys.h"
#include "console/screen.h"

namespace drawmate {

class Platform {
 public:
  virtual ~Platform() = default;

  // Makes the display show this screen; called before every wait and only
  // when the screen changed since the last call.
  virtual void show(const Screen& screen) = 0;
  // The next key press in the queue, without waiting.
  virtual std::optional<KeyEvent> takeKey() = 0;
  // Blocks until a key press is waiting (without using the processor).
  virtual void waitForKey() = 0;
  virtual void ringBell() = 0;
  virtual LocalTime now() = 0;
  virtual void sleepFor(std::chrono::milliseconds duration) = 0;
};

}  // namespace drawmate
