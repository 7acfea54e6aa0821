// Reading the guarantee as a player writes it.
#include "wheels/guarantee.h"

#include "wheels/ticket.h"

namespace drawmate::wheels {
namespace {

std::optional<int> digit(char c) {
  if (c < '0' || c > '9') return std::nullopt;
  return c - '0';
}

}  // namespace

std::optional<Guarantee> parseGuarantee(std::string_view text) {
  std::string_view separator;
  if (text.size() == 6)
    separator = text.substr(1, 4);
  else if (text.size() == 4)
    separator = text.substr(1, 2);
  else
    return std::nullopt;
  if (separator != "-if-" && separator != "if") return std::nullopt;
  const auto matched = digit(text.front());
  const auto drawn = digit(text.back());
  if (!matched || !drawn) return std::nullopt;
  return Guarantee{*matched, *drawn};
}

bool canBeMet(Guarantee guarantee) {
  return guarantee.matched >= 2 && guarantee.matched <= guarantee.drawn &&
         guarantee.drawn <= kTicketSize;
}

std::string guaranteeText(Guarantee guarantee) {
  return std::to_string(guarantee.matched) + " if " + std::to_string(guarantee.drawn);
}

}  // namespace drawmate::wheels
