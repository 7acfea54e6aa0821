// The writer thread: it takes the latest request, writes the tone a chunk
// at a time (so a request that comes meanwhile is heard within one chunk),
// and sleeps while there is nothing to sound.
#include "platform/tone_output.h"

#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <numbers>
#include <vector>

#include "console/text.h"
#include "platform/alsa_library.h"
#include "platform/math_library.h"
#include "platform/sound_device.h"

namespace drawmate {
namespace {

constexpr double kAmplitude = 0.3 * 32767;

// A sine wave whose phase runs on from one tone to the next, so that back
// to back tones join without a click.
class Wave {
 public:
  // Filled only while the device is open, and so libm with it.
  Wave(int rate, const MathLibrary* math) : rate_(rate), math_(math) {}

  void fill(std::vector<std::int16_t>& samples, int frequency) {
    constexpr double kTurn = 2 * std::numbers::pi;
    // Below the device's half rate a step is less than half a turn.
    const double step = kTurn * frequency / rate_;
    for (std::int16_t& sample : samples) {
      sample = static_cast<std::int16_t>(wholeAwayFromZero(kAmplitude * math_->sine(phase_)));
      phase_ += step;
      if (phase_ >= kTurn) phase_ -= kTurn;
    }
  }

 private:
  int rate_;
  const MathLibrary* math_;
  double phase_ = 0;
};

// A frequency the device cannot play sounds as nothing, for its duration.
long framesOf(int frequency, std::chrono::microseconds duration, int rate) {
  if (frequency <= 0 || frequency >= rate / 2) return 0;
  return static_cast<long>(wholeAwayFromZero(static_cast<double>(duration.count()) * rate / 1e6));
}

// The writer takes none of the signals that the program waits for, so that
// they keep interrupting the program's own waits; a crash of its own still
// reaches it.
std::thread threadWithoutSignals(void (ToneOutput::*body)(), ToneOutput* output) {
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  for (int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&all, crash);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  std::thread thread(body, output);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return thread;
}

}  // namespace

void ToneOutput::start(int frequency, std::chrono::microseconds duration) {
  std::lock_guard lock(mutex_);
  if (finishing_) return;
  next_ = Tone{frequency, duration};
  if (!writer_.joinable()) writer_ = threadWithoutSignals(&ToneOutput::writeTones, this);
  wake_.notify_one();
}

void ToneOutput::stop() {
  std::lock_guard lock(mutex_);
  next_.reset();
  stopAsked_ = true;
  wake_.notify_one();
}

void ToneOutput::finish() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
    wake_.notify_one();
  }
  if (writer_.joinable()) writer_.join();
}

void ToneOutput::writeTones() {
  SoundDevice device;
  // libasound and libm are loaded at the first tone, not at start-up.
  const MathLibrary* math = mathLibrary();
  const bool opened = math != nullptr && device.open(alsaLibrary());
  Wave wave(device.rate(), math);
  std::vector<std::int16_t> chunk;
  int frequency = 0;
  long framesLeft = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return finishing_ || stopAsked_ || next_ || framesLeft > 0; });
    if (finishing_) break;
    if (stopAsked_) {
      stopAsked_ = false;
      framesLeft = 0;
      lock.unlock();
      device.silence();
      lock.lock();
      continue;
    }
    if (next_) {
      frequency = next_->frequency;
      framesLeft = opened ? framesOf(frequency, next_->duration, device.rate()) : 0;
      next_.reset();
      continue;
    }
    chunk.resize(static_cast<std::size_t>(std::min(framesLeft, device.chunkFrames())));
    framesLeft -= static_cast<long>(chunk.size());
    lock.unlock();
    wave.fill(chunk, frequency);
    const bool written = device.write(chunk.data(), static_cast<long>(chunk.size()));
    lock.lock();
    if (!written) framesLeft = 0;
  }
  lock.unlock();
  device.close();
}

}  // namespace drawmate
