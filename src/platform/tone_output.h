// The tones on the sound device. A thread of the platform writes each
// tone's samples while the program goes on: it loads libasound and opens
// the device at the first tone, keeps it open, and writes only while a
// tone sounds, never a stream of silence between tones. A new tone or a
// stop takes over from the tone before at once. The program's own clock
// keeps the timing, so a device that does not pace its writes, or no
// device (or no libasound) at all, changes nothing but what is heard.
// Finishing plays out what the device holds and closes it, but waits for
// that no longer than a little past the last tone's end: a device that
// blocks (a file nobody reads) would otherwise hold the program's end for
// ever. Past that the writer is left to the end of the process; what it
// shares with the program is its own, so it outlives this object safely.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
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

  // How long finish waits for the device past the last tone's end.
  static constexpr std::chrono::milliseconds kDrainLimit{300};

  void start(int frequency, std::chrono::microseconds duration);
  void stop();
  // Drains and closes the device, within the drain limit; later tones are
  // silent.
  void finish();

  struct Tone {
    int frequency;
    std::chrono::microseconds duration;
  };
  // What the program and the writer thread share.
  struct Requests {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Tone> next;
    bool stopAsked = false;
    bool finishing = false;
    bool finished = false;  // the writer closed the device and ended
  };

 private:
  std::shared_ptr<Requests> requests_ = std::make_shared<Requests>();
  std::thread writer_;
  // When the last tone asked for stops sounding.
  std::chrono::steady_clock::time_point soundsUntil_;
};

}  // namespace drawmate
