// What the console needs from the machine it runs on: a place to show the
// 80x25 cells, the keyboard queue, the bell, the clocks, a way to pause, the
// printer and the speaker. The real terminal implements it for the program;
// a headless one with scripted keys, a virtual clock and captured printouts
// and tones implements it for the tests.
#pragma once

#include <chrono>
#include <optional>
#include <string>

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
  // The wall clock: today's date and the time of day.
  virtual LocalTime now() = 0;
  // A clock that only moves forward, from an arbitrary start: the wall
  // clock cannot time a tone across midnight or a change of the clock.
  virtual std::chrono::microseconds monotonicNow() = 0;
  // Blocks for the duration (without using the processor).
  virtual void sleepFor(std::chrono::microseconds duration) = 0;

  // Hands one printout, everything that one screen printed, to the printer
  // as one job. A printer that cannot take it throws the Failure of its
  // condition, before any of it is printed.
  virtual void print(const std::string& bytes) = 0;
  // Starts a tone and returns at once; the tone stops by itself after the
  // duration, or when stopTone or the next startTone comes first. A machine
  // without a speaker stays silent; the console keeps the timing itself.
  virtual void startTone(int frequency, std::chrono::microseconds duration) = 0;
  virtual void stopTone() = 0;
};

}  // namespace drawmate
