// The tones on the sound device. A thread of the platform writes each
// tone's samples while the program goes on: it loads libasound and opens
// the device at the first tone, keeps it open, and writes only while a
// tone sounds, never a stream of silence between tones. A new tone or a
// stop takes over from the tone before at once. The program's own clock
// keeps the timing, so a device that does not pace its writes, or no
// device (or no libasound) at all, changes nothing but what is heard.
// Finishing plays out what the device holds and closes it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace drawmate {

class ToneOutput {
 public:
  ToneOutput() = default;
  ~ToneOutput() { finish(); }
  ToneOutput(const ToneOutput&) = delete;
  ToneOutput& operator=(const ToneOutput&) = delete;

  void start(int frequency, std::chrono::microseconds duration);
  void stop();
  // Drains and closes the device; later tones are silent.
  void finish();

 private:
  struct Tone {
    int frequency;
    std::chrono::microseconds duration;
  };

  void writeTones();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread writer_;
  std::optional<Tone> next_;
  bool stopAsked_ = false;
  bool finishing_ = false;
};

}  // namespace drawmate
