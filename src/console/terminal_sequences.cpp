// Numbered sequences, formatted once per number.
#include "console/terminal_sequences.h"

namespace drawmate {

const std::string& TerminalSequences::numbered(NumberedSequence kind, int first, int second) {
  // Places and counts on any window fit in 12 bits each.
  const auto key = static_cast<std::uint32_t>(kind) << 24 |
                   static_cast<std::uint32_t>(first & 0xFFF) << 12 |
                   static_cast<std::uint32_t>(second & 0xFFF);
  const auto found = formatted_.find(key);
  if (found != formatted_.end()) return found->second;
  return formatted_.emplace(key, format_(kind, first, second)).first->second;
}

}  // namespace drawmate
