// The libraries opened at the first printout and the first tone: found and
// bound whole on a system that has them, and, when one is missing or is not
// the library it should be, nothing bound, so that printing fails as with
// no print service and the tones fall silent as with no sound device.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/alsa_library.h"
#include "platform/cups_library.h"
#include "platform/print_service.h"
#include "platform/sound_device.h"

namespace drawmate {
namespace {

constexpr const char* kMissingSoname = "libdrawmate-missing.so.9";
// A library that exists but holds none of the functions.
constexpr const char* kUnrelatedSoname = "libm.so.6";

TEST(RuntimeLibrary, TheProgramsSonamesBindEveryFunction) {
  EXPECT_NE(cupsLibrary(), nullptr);
  EXPECT_NE(alsaLibrary(), nullptr);
}

TEST(RuntimeLibrary, AMissingOrUnrelatedLibraryBindsNothing) {
  for (const char* soname : {kMissingSoname, kUnrelatedSoname}) {
    EXPECT_FALSE(loadCupsLibrary(soname)) << soname;
    EXPECT_FALSE(loadAlsaLibrary(soname)) << soname;
  }
}

TEST(RuntimeLibrary, WithoutLibcupsAPrintoutFindsNoPrintService) {
  const std::optional<PrintFailure> failure = submitPrintout(nullptr, "PICKS\r\n");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, FailureCode::DeviceUnavailable);
}

TEST(RuntimeLibrary, WithoutLibasoundThereIsNoSoundDevice) {
  SoundDevice device;
  EXPECT_FALSE(device.open(nullptr));
  const std::int16_t samples[4] = {};
  EXPECT_FALSE(device.write(samples, 4));
  device.silence();
  device.close();
}

}  // namespace
}  // namespace drawmate
