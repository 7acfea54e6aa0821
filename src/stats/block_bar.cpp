#include "stats/block_bar.h"

#include <algorithm>
#include <cmath>

namespace drawmate {

namespace {

// Indexed by eighths: 1/8 is U+258F, 7/8 is U+2589.
constexpr const char* kPartialBlocks[] = {"",       "\u258F", "\u258E", "\u258D",
                                          "\u258C", "\u258B", "\u258A", "\u2589"};
constexpr const char* kFullBlock = "\u2588";

}  // namespace

std::string blockBar(double value, double largest, int width) {
  if (!(value > 0) || !(largest > 0) || width <= 0) return "";
  const double share = std::min(value / largest, 1.0);
  const long eighths = std::lround(share * width * 8);
  std::string bar;
  for (long block = 0; block < eighths / 8; ++block) bar += kFullBlock;
  bar += kPartialBlocks[eighths % 8];
  return bar;
}

}  // namespace drawmate
