// The search over an OrbitCover: a cover whose pieces cost no more than a
// budget, one ticket under the best so far, is sought by exchanges. A step
// picks an unheld target at random and weighs every piece that holds it,
// added alone or in place of a chosen piece, and makes the exchange that
// leaves the least weight unheld; as in the repair search, a piece just
// taken out may not come back for a few steps, and the targets still unheld
// after a step that gained nothing weigh more. The problem is small, so the
// search settles fast, and where it settles depends on where it started:
// after steps without a better cover it starts again from a greedy cover
// drawn with some chance in the choice of pieces (over seeds 1 to 3 it then
// reached 504 tickets at 21 numbers and 420 at 20 every time; without, 525
// at 21 every time and 420 at 20 twice).
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/indexed_set.h"
#include "wheels/orbit_cover.h"
#include "wheels/search_random.h"

namespace drawmate::wheels {

class OrbitCoverSearch {
 public:
  OrbitCoverSearch(const OrbitCover& cover, SearchRandom& random);

  // Steps until about `work` has been done, counted in targets looked at
  // (so that it goes with the time whatever the size of the problem);
  // returns the work done, less when no cheaper cover is left to seek.
  std::uint64_t run(std::uint64_t work);

  // The cheapest cover found, in tickets, and its pieces.
  std::uint32_t bestCost() const { return bestCost_; }
  const std::vector<std::uint32_t>& bestPieces() const { return bestPieces_; }
  bool finished() const { return finished_; }

 private:
  void step();
  void weighChosen();
  void restart();
  void greedyFill(double chance);
  void recordAndTighten();
  void choose(std::uint32_t piece);
  void unchoose(std::uint32_t piece);
  // The weight of targets a piece would hold that none holds now, and of
  // those only it holds; both count as work.
  std::int64_t gain(std::uint32_t piece);
  std::int64_t loss(std::uint32_t piece);

  const OrbitCover& cover_;
  SearchRandom& random_;
  std::vector<std::uint32_t> holders_;     // per target, chosen pieces holding it
  std::vector<std::int64_t> weight_;       // per target
  std::vector<std::uint32_t> soleHolder_;  // per target held once, its index in chosen_
  IndexedSet unheld_;                      // of targets
  std::vector<std::uint32_t> chosen_;
  std::vector<std::int64_t> lossAlone_;   // per chosen piece, scratch of a step
  std::vector<std::int64_t> relief_;      // per chosen piece, scratch of a step
  std::vector<char> isChosen_;            // per piece
  std::vector<std::uint64_t> tabuUntil_;  // per piece, a step
  std::uint64_t cost_ = 0;
  std::uint64_t budget_ = 0;
  std::uint64_t steps_ = 0;
  std::uint64_t work_ = 0;
  std::uint64_t bestAtStep_ = 0;
  std::uint32_t bestCost_ = 0;
  std::vector<std::uint32_t> bestPieces_;
  bool finished_ = false;
};

}  // namespace drawmate::wheels
