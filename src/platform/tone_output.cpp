// The writer thread: it takes the latest request, writes the tone a chunk
// at a time (so a request that comes meanwhile is heard within one chunk),
// and sleeps while there is nothing to sound. It holds the requests it
// shares with the program, so that a writer left behind at the end still
// finds them.
#include "platform/tone_output.h"

#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <numbers>
#include <vector>

#include "console/rounding.h"
#include "platform/alsa_library.h"
#include "platform/shared_library.h"
#include "platform/sound_device.h"

namespace drawmate {
namespace {

constexpr double kAmplitude = 0.3 * 32767;
constexpr double kTurn = 2 * std::numbers::pi;

using Sine = double(double);

// libm's sine, found when the first tone is written: linked, libm would
// be mapped at every start of the program, which asks nothing else of it
// (console/rounding.h), while libasound, opened just before, has already
// brought it in by then.
Sine* mathSine() {
  static Sine* const sine = [] {
    Sine* found = nullptr;
    SharedLibrary(DRAWMATE_MATH_SONAME).bind(found, "sin");
    return found;
  }();
  return sine;
}

// A sine wave whose phase runs on from one tone to the next, so that back
// to back tones join without a click.
class Wave {
 public:
  // Filled only with a sine to call.
  Wave(int rate, Sine* sine) : rate_(rate), sine_(sine) {}

  void fill(std::vector<std::int16_t>& samples, int frequency) {
    // Below half a turn, since the frequency is below half the rate; so
    // the phase stays under one turn by taking one away, exactly.
    const double step = kTurn * frequency / rate_;
    for (std::int16_t& sample : samples) {
      sample = static_cast<std::int16_t>(nearestWholeAwayFromZero(kAmplitude * sine_(phase_)));
      phase_ += step;
      if (phase_ >= kTurn) phase_ -= kTurn;
    }
  }

 private:
  int rate_;
  Sine* sine_;
  double phase_ = 0;
};

// A frequency the device cannot play sounds as nothing, for its duration.
long framesOf(int frequency, std::chrono::microseconds duration, int rate) {
  if (frequency <= 0 || frequency >= rate / 2) return 0;
  return static_cast<long>(
      nearestWholeAwayFromZero(static_cast<double>(duration.count()) * rate / 1e6));
}

void writeTones(const std::shared_ptr<ToneOutput::Requests>& requests);

// The writer takes none of the signals that the program waits for, so that
// they keep interrupting the program's own waits; a crash of its own still
// reaches it.
std::thread threadWithoutSignals(std::shared_ptr<ToneOutput::Requests> requests) {
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  for (int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&all, crash);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  std::thread thread(writeTones, std::move(requests));
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return thread;
}

void writeTones(const std::shared_ptr<ToneOutput::Requests>& requests) {
  ToneOutput::Requests& shared = *requests;
  SoundDevice device;
  // libasound is loaded at the first tone, not at start-up, and brings
  // libm in with it.
  Sine* const sine = device.open(alsaLibrary()) ? mathSine() : nullptr;
  const bool opened = sine != nullptr;
  Wave wave(device.rate(), sine);
  std::vector<std::int16_t> chunk;
  int frequency = 0;
  long framesLeft = 0;
  std::unique_lock lock(shared.mutex);
  for (;;) {
    shared.wake.wait(lock, [&] {
      return shared.finishing || shared.stopAsked || shared.next || framesLeft > 0;
    });
    if (shared.finishing) break;
    if (shared.stopAsked) {
      shared.stopAsked = false;
      framesLeft = 0;
      lock.unlock();
      device.silence();
      lock.lock();
      continue;
    }
    if (shared.next) {
      frequency = shared.next->frequency;
      framesLeft = opened ? framesOf(frequency, shared.next->duration, device.rate()) : 0;
      shared.next.reset();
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
  lock.lock();
  shared.finished = true;
  shared.wake.notify_all();
}

}  // namespace

void ToneOutput::start(int frequency, std::chrono::microseconds duration) {
  std::lock_guard lock(requests_->mutex);
  if (requests_->finishing) return;
  requests_->next = Tone{frequency, duration};
  soundsUntil_ = std::chrono::steady_clock::now() + duration;
  if (!writer_.joinable()) writer_ = threadWithoutSignals(requests_);
  requests_->wake.notify_one();
}

void ToneOutput::stop() {
  std::lock_guard lock(requests_->mutex);
  requests_->next.reset();
  requests_->stopAsked = true;
  soundsUntil_ = std::chrono::steady_clock::now();
  requests_->wake.notify_one();
}

void ToneOutput::finish() {
  std::unique_lock lock(requests_->mutex);
  requests_->finishing = true;
  requests_->wake.notify_one();
  if (!writer_.joinable()) return;
  const auto limit = std::max(soundsUntil_, std::chrono::steady_clock::now()) + kDrainLimit;
  const bool closed = requests_->wake.wait_until(lock, limit, [&] { return requests_->finished; });
  lock.unlock();
  // A writer stuck in the device is dropped with it: the process's end
  // takes it.
  if (closed)
    writer_.join();
  else
    writer_.detach();
}

}  // namespace drawmate
