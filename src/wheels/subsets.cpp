// Binomial coefficients by the multiplicative formula, each step exact.
#include "wheels/subsets.h"

namespace drawmate::wheels {

std::uint64_t binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  if (k > n - k) k = n - k;
  std::uint64_t value = 1;
  for (int i = 1; i <= k; ++i)
    value = value * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
  return value;
}

}  // namespace drawmate::wheels
