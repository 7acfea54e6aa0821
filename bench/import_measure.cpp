// The import's measure: 20,000 rows of a daily game over fifty-five years,
// as a lottery publishes them (one column per ball, a bonus, an extra
// column, newest first), read, checked against the game, merged into a
// history of the first thousand of them and summarised, in this process.
#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/draw.h"
#include "import/draw_reading.h"
#include "import/import_plan.h"
#include "import/import_summary.h"
#include "measures.h"

namespace drawmate::bench {

namespace {

constexpr int kRows = 20'000;

std::string publishedRows() {
  std::mt19937 random(20'000);
  std::string text = "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Machine\n";
  const std::chrono::sys_days last = std::chrono::year{2024} / 12 / 31;
  for (int row = 0; row < kRows; ++row) {
    std::vector<int> balls(49);
    for (int ball = 0; ball < 49; ++ball) balls[static_cast<std::size_t>(ball)] = ball + 1;
    std::shuffle(balls.begin(), balls.end(), random);
    text += isoDate(std::chrono::year_month_day{last - std::chrono::days{row}});
    for (std::size_t ball = 0; ball < 7; ++ball) text += "," + std::to_string(balls[ball]);
    text += ",Arthur\n";
  }
  return text;
}

}  // namespace

double importMillisecondsFor20000Rows() {
  const std::string text = publishedRows();
  const GameRules game{49, true};
  std::istringstream firstThousand(text.substr(0, text.find('\n', text.size() / 20)));
  DrawReading earlier;
  readDrawFile(firstThousand, "history", game, {}, earlier);

  const auto start = std::chrono::steady_clock::now();
  std::istringstream input(text);
  DrawReading reading;
  readDrawFile(input, "draws.csv", game, {}, reading);
  const ImportPlan plan = planImport(earlier.draws, reading.draws, BallTable{});
  const std::string summary = summaryBefore(reading, plan, BallTable{}, game.ballCount);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  if (reading.rows != kRows || reading.badRows != 0 || summary.empty())
    throw std::runtime_error("the import measure did not read its rows");
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

}  // namespace drawmate::bench
