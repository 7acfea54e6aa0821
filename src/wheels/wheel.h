// A wheel as the search hands it over: the tickets over a pool and the
// guarantee they are meant to keep. Nothing here says they keep it; only
// ProvenWheel does.
#pragma once

#include <vector>

#include "wheels/guarantee.h"
#include "wheels/ticket.h"

namespace drawmate::wheels {

struct Wheel {
  int poolSize = 0;
  Guarantee guarantee;
  std::vector<NumberSet> tickets;
};

}  // namespace drawmate::wheels
