// Opening the device without waiting for it, then writing with waits; an
// underrun between two tones is normal (nothing is written while no tone
// sounds) and is recovered from at the next write.
#include "platform/sound_device.h"

#include <alsa/asoundlib.h>

#include <algorithm>

namespace drawmate {
namespace {

constexpr unsigned kLatencyMicroseconds = 50'000;
constexpr int kWantedRate = 48000;

void quiet(const char*, int, const char*, int, const char*, ...) {}

// Starting only once the buffer is full would hold back a short tone.
bool startAtFirstChunk(snd_pcm_t* pcm, long chunkFrames) {
  snd_pcm_sw_params_t* params = nullptr;
  snd_pcm_sw_params_alloca(&params);
  return snd_pcm_sw_params_current(pcm, params) == 0 &&
         snd_pcm_sw_params_set_start_threshold(pcm, params,
                                               static_cast<snd_pcm_uframes_t>(chunkFrames)) == 0 &&
         snd_pcm_sw_params(pcm, params) == 0;
}

}  // namespace

bool SoundDevice::open() {
  snd_lib_error_set_handler(quiet);
  // Without waiting: a device that another program holds is no device.
  if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) != 0) {
    pcm_ = nullptr;
    return false;
  }
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  unsigned rate = 0;
  int direction = 0;
  snd_pcm_hw_params_t* hardware = nullptr;
  snd_pcm_hw_params_alloca(&hardware);
  const bool ready =
      snd_pcm_nonblock(pcm_, 0) == 0 &&
      snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         kWantedRate, 1, kLatencyMicroseconds) == 0 &&
      snd_pcm_get_params(pcm_, &buffer, &period) == 0 && snd_pcm_hw_params_current(pcm_, hardware) == 0 &&
      snd_pcm_hw_params_get_rate(hardware, &rate, &direction) == 0 && period > 0 &&
      startAtFirstChunk(pcm_, static_cast<long>(period));
  if (!ready) {
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
    return false;
  }
  rate_ = static_cast<int>(rate);
  chunkFrames_ = static_cast<long>(period);
  return true;
}

bool SoundDevice::write(const std::int16_t* samples, long frames) {
  while (pcm_ != nullptr && frames > 0) {
    snd_pcm_sframes_t written = snd_pcm_writei(pcm_, samples, static_cast<snd_pcm_uframes_t>(frames));
    if (written < 0) written = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
    if (written < 0) {
      snd_pcm_close(pcm_);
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
  snd_pcm_drop(pcm_);
  snd_pcm_prepare(pcm_);
}

void SoundDevice::close() {
  if (pcm_ == nullptr) return;
  snd_pcm_drain(pcm_);
  snd_pcm_close(pcm_);
  pcm_ = nullptr;
}

}  // namespace drawmate
