// Feeds any bytes at all to the reading of a published draw file, for a
// game of 49 balls whose first byte says whether it draws a bonus ball.
// Whatever the bytes, the reading ends with an ImportError or with draws
// that fit the game, and every row it counts is a draw, a bad row or a row
// outside the dates: nothing crashes and nothing is lost between them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "import/draw_reading.h"
#include "import/import_error.h"

namespace drawmate {
namespace {

constexpr int kBalls = 49;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "draw file fuzz: %s\n", what);
  std::abort();
}

void checkDraw(const Draw& draw, const GameRules& game) {
  require(draw.date.ok(), "a draw on a day that is not one");
  require(!draw.numbers.empty() && draw.numbers.size() <= 6, "a draw of no or too many numbers");
  require(std::is_sorted(draw.numbers.begin(), draw.numbers.end()) &&
              std::adjacent_find(draw.numbers.begin(), draw.numbers.end()) == draw.numbers.end(),
          "numbers not different and ascending");
  require(draw.numbers.front() >= 1 && draw.numbers.back() <= kBalls, "a number outside the game");
  require(draw.bonus >= 0 && draw.bonus <= kBalls, "a bonus outside the game");
  require(game.hasBonus || draw.bonus == 0, "a bonus in a game without one");
}

}  // namespace
}  // namespace drawmate

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drawmate;
  if (size == 0) return 0;
  const GameRules game{kBalls, data[0] % 2 == 1};
  std::istringstream input(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  DrawReading reading;
  try {
    readDrawFile(input, "fuzz.csv", game, {}, reading);
  } catch (const ImportError&) {
    return 0;
  }
  for (const Draw& draw : reading.draws) checkDraw(draw, game);
  require(reading.rows ==
              static_cast<long>(reading.draws.size()) + reading.badRows + reading.outsideDates,
          "a row neither a draw nor bad");
  require(reading.shownBadRows.size() <= kShownBadRows, "more bad rows shown than the limit");
  return 0;
}
