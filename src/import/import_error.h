// An import that cannot go on (a file that is not there, not text, has no
// columns of drawn numbers, or rows that do not fit the game) is an
// ImportError whose message is the line the player reads, without the
// program's name: the command adds that and exits with status 1.
#pragma once

#include <stdexcept>
#include <string>

namespace drawmate {

class ImportError : public std::runtime_error {
 public:
  explicit ImportError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace drawmate
