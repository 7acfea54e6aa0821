// Waiting in a test for something another process does: the condition is
// looked at every 20 ms until it holds or the deadline passes, so a test
// waits no longer than it must and never for ever.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace drawmate::testing {

inline bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace drawmate::testing
