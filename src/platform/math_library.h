// The functions of libm that the tones use, found in the library at the
// first tone. The tones' sine is all the program takes from libm, so a run
// without a tone never maps it; the sound library, opened at the same
// moment, depends on it anyway.
#pragma once

#include <cmath>

namespace drawmate {

struct MathLibrary {
  double (*sine)(double);
};

// libm, or nothing when it cannot be opened.
const MathLibrary* mathLibrary();

}  // namespace drawmate
