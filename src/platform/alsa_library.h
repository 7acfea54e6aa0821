// The functions of libasound that the tones use, found in the library when
// the first tone needs them. Each one has the type of libasound's own
// declaration, so a call through the table is checked as a direct call is.
// The parameter records' sizes come from the library too: its alloca
// macros would otherwise call it directly.
#pragma once

#include <alsa/asoundlib.h>

#include <optional>

namespace drawmate {

struct AlsaLibrary {
  decltype(&snd_lib_error_set_handler) setErrorHandler;
  decltype(&snd_pcm_open) open;
  decltype(&snd_pcm_nonblock) nonblock;
  decltype(&snd_pcm_set_params) setParams;
  decltype(&snd_pcm_get_params) getParams;
  decltype(&snd_pcm_hw_params_sizeof) hwParamsSize;
  decltype(&snd_pcm_hw_params_current) hwParamsCurrent;
  decltype(&snd_pcm_hw_params_get_rate) hwParamsGetRate;
  decltype(&snd_pcm_sw_params_sizeof) swParamsSize;
  decltype(&snd_pcm_sw_params_current) swParamsCurrent;
  decltype(&snd_pcm_sw_params_set_start_threshold) swParamsSetStartThreshold;
  decltype(&snd_pcm_sw_params) swParams;
  decltype(&snd_pcm_writei) writei;
  decltype(&snd_pcm_recover) recover;
  decltype(&snd_pcm_drop) drop;
  decltype(&snd_pcm_prepare) prepare;
  decltype(&snd_pcm_drain) drain;
  decltype(&snd_pcm_close) close;
};

// The library under that soname, or nothing when it cannot be opened or
// lacks one of the functions.
std::optional<AlsaLibrary> loadAlsaLibrary(const char* soname);

// The program's libasound (DRAWMATE_ALSA_SONAME), opened at the first call
// and kept; nothing when the system has none, which the tones treat as no
// sound device.
const AlsaLibrary* alsaLibrary();

}  // namespace drawmate
