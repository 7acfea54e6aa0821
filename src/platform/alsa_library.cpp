// Where each entry of the table is found: the library's name for it.
#include "platform/alsa_library.h"

#include "platform/shared_library.h"

namespace drawmate {
namespace {

// The ALSA functions are looked up by name at run time and kept in a table of pointers. The
// lookups are chained, so the first name that cannot be bound ends the work and makes the result
// false, even if earlier entries are already filled. loadAlsaLibrary passes this function to
// loadTable, and alsaLibrary keeps the one table the program shares.
bool bindAll(const SharedLibrary& library, AlsaLibrary& alsa) {
  return library.bind(alsa.setErrorHandler, "snd_lib_error_set_handler") &&
         library.bind(alsa.open, "snd_pcm_open") &&
         library.bind(alsa.nonblock, "snd_pcm_nonblock") &&
         library.bind(alsa.setParams, "snd_pcm_set_params") &&
         library.bind(alsa.getParams, "snd_pcm_get_params") &&
         library.bind(alsa.hwParamsSize, "snd_pcm_hw_params_sizeof") &&
         library.bind(alsa.hwParamsCurrent, "snd_pcm_hw_params_current") &&
         library.bind(alsa.hwParamsGetRate, "snd_pcm_hw_params_get_rate") &&
         library.bind(alsa.swParamsSize, "snd_pcm_sw_params_sizeof") &&
         library.bind(alsa.swParamsCurrent, "snd_pcm_sw_params_current") &&
         library.bind(alsa.swParamsSetStartThreshold, "snd_pcm_sw_params_set_start_threshold") &&
         library.bind(alsa.swParams, "snd_pcm_sw_params") &&
         library.bind(alsa.writei, "snd_pcm_writei") &&
         library.bind(alsa.recover, "snd_pcm_recover") && library.bind(alsa.drop, "snd_pcm_drop") &&
         library.bind(alsa.prepare, "snd_pcm_prepare") &&
         library.bind(alsa.drain, "snd_pcm_drain") && library.bind(alsa.close, "snd_pcm_close");
}

}  // namespace

std::optional<AlsaLibrary> loadAlsaLibrary(const char* soname) {
  return loadTable<AlsaLibrary>(soname, bindAll);
}

// The library is loaded on the first call only, and C++ makes that safe between threads. A failed
// load is kept too, so later calls return null without trying again.
const AlsaLibrary* alsaLibrary() {
  static const std::optional<AlsaLibrary> loaded = loadAlsaLibrary(DRAWMATE_ALSA_SONAME);
  return loaded ? &*loaded : nullptr;
}

}  // namespace drawmate
