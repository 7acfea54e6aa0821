// A ticket as the player types it: six different numbers of the game. What
// is not a ticket is refused with a message that says what is wrong with it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace drawmate {

class BadTicket : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The numbers ascending; throws BadTicket.
std::vector<int> parseTicket(const std::vector<std::string>& words, int ballCount);

}  // namespace drawmate
