// A wheel's promise, "T if M": whenever M of the drawn numbers are in the
// pool, at least one ticket holds T of them. Players write it 4-if-4 or 4if4.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drawmate::wheels {

struct Guarantee {
  int matched = 3;  // T
  int drawn = 3;    // M

  bool operator==(const Guarantee&) const = default;
};

// "T-if-M" or "TifM" with T and M one digit each, or nothing.
std::optional<Guarantee> parseGuarantee(std::string_view text);
// 2 <= T <= M <= 6: two numbers at least, since one is no prize, and no
// more than the six a ticket holds.
bool canBeMet(Guarantee guarantee);
// "4 if 4".
std::string guaranteeText(Guarantee guarantee);

}  // namespace drawmate::wheels
