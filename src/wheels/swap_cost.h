// What moving one number of a ticket changes, as the repair search weighs
// it: the count of unmet targets, which must reach zero, and their weight,
// which steers the search away from targets it keeps leaving unmet.
#pragma once

#include <cstdint>

namespace drawmate::wheels {

struct SwapCost {
  int unmet = 0;
  std::int64_t weighted = 0;
};

}  // namespace drawmate::wheels
