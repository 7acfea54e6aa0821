// Opening the device without waiting for it, then writing with waits; an
// underrun between two tones is normal (nothing is written while no tone
// sounds) and is recovered from at the next write.
#include "platform/sound_device.h"

#include <alloca.h>

#include <cstring>

#include "platform/alsa_library.h"

namespace drawmate {
namespace {

constexpr unsigned kLatencyMicroseconds = 50'000;
constexpr int kWantedRate = 48000;

void quiet(const char*, int, const char*, int, const char*, ...) {}

// Starting only once the buffer is full would hold back a short tone.
bool startAtFirstChunk(const AlsaLibrary& alsa, snd_pcm_t* pcm, long chunkFrames) {
  // What snd_pcm_sw_params_alloca does, with the library's size.
  auto* params = static_cast<snd_pcm_sw_params_t*>(alloca(alsa.swParamsSize()));
  std::memset(params, 0, alsa.swParamsSize());
  const auto threshold = static_cast<snd_pcm_uframes_t>(chunkFrames);
  return alsa.swParamsCurrent(pcm, params) == 0 &&
         alsa.swParamsSetStartThreshold(pcm, params, threshold) == 0 &&
         alsa.swParams(pcm, params) == 0;
}

}  // namespace

bool SoundDevice::open(const AlsaLibrary* alsa) {
  alsa_ = alsa;
  if (alsa_ == nullptr) return false;
  alsa->setErrorHandler(quiet);
  // Without waiting: a device that another program holds is no device.
  if (alsa->open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) != 0) {
    pcm_ = nullptr;
    return false;
  }
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  unsigned rate = 0;
  int direction = 0;
  // What snd_pcm_hw_params_alloca does, with the library's size.
  auto* hardware = static_cast<snd_pcm_hw_params_t*>(alloca(alsa->hwParamsSize()));
  std::memset(hardware, 0, alsa->hwParamsSize());
  const bool ready = alsa->nonblock(pcm_, 0) == 0 &&
                     alsa->setParams(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                                     kWantedRate, 1, kLatencyMicroseconds) == 0 &&
                     alsa->getParams(pcm_, &buffer, &period) == 0 &&
                     alsa->hwParamsCurrent(pcm_, hardware) == 0 &&
                     alsa->hwParamsGetRate(hardware, &rate, &direction) == 0 && period > 0 &&
                     startAtFirstChunk(*alsa, pcm_, static_cast<long>(period));
  if (!ready) {
    alsa->close(pcm_);
    pcm_ = nullptr;
    return false;
  }
  rate_ = static_cast<int>(rate);
  chunkFrames_ = static_cast<long>(period);
  return true;
}

bool SoundDevice::write(const std::int16_t* samples, long frames) {
  while (pcm_ != nullptr && frames > 0) {
    snd_pcm_sframes_t written =
        alsa_->writei(pcm_, samples, static_cast<snd_pcm_uframes_t>(frames));
    if (written < 0) written = alsa_->recover(pcm_, static_cast<int>(written), 1);
    if (written < 0) {
      alsa_->close(pcm_);
      pcm_ = nullptr;
      return false;
    }
    samples += written;
    frames -= written;
  }
  return pcm_ != nullptr;
}

void SoundDevice::silence() {
  if (pcm_ == nullptr) return;
  alsa_->drop(pcm_);
  alsa_->prepare(pcm_);
}

void SoundDevice::close() {
  if (pcm_ == nullptr) return;
  alsa_->drain(pcm_);
  alsa_->close(pcm_);
  pcm_ = nullptr;
}

}  // namespace drawmate
