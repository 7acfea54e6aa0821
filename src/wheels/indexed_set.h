// A set of subset ranks that can insert, erase and hand out its n-th member
// in constant time, so that the search can pick an uncovered subset at random
// among however many are left. Members have no order worth relying on.
#pragma once

#include <cstdint>
#include <vector>

namespace drawmate::wheels {

class IndexedSet {
 public:
  // Every rank below `universe` is in the set at first.
  explicit IndexedSet(std::uint32_t universe) : members_(universe), position_(universe) {
    for (std::uint32_t rank = 0; rank < universe; ++rank) members_[rank] = position_[rank] = rank;
  }

  std::uint32_t size() const { return static_cast<std::uint32_t>(members_.size()); }
  std::uint32_t operator[](std::uint32_t index) const { return members_[index]; }

  void insert(std::uint32_t rank) {
    position_[rank] = size();
    members_.push_back(rank);
  }
  void erase(std::uint32_t rank) {
    const std::uint32_t at = position_[rank];
    const std::uint32_t last = members_.back();
    members_[at] = last;
    position_[last] = at;
    members_.pop_back();
  }

 private:
  std::vector<std::uint32_t> members_;
  std::vector<std::uint32_t> position_;  // of each member in members_
};

}  // namespace drawmate::wheels
