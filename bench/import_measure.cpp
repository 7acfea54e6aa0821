// The import's measures: 20,000 rows of a daily game over fifty-five years,
// as a lottery publishes them (one column per ball, a bonus, an extra
// column, newest first), read, checked against the game, merged into a
// history of the first thousand of them and summarised, in this process;
// and the same file imported by the real program into a fresh folder, both
// files written.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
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

void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string dataFileOf49Balls() {
  std::string text = " 49 \r\nOHIO\r\nYES\r\n12-31-2024\r\n10:00:00\r\n";
  for (int ball = 1; ball <= 49; ++ball) text += " 0 \r\n";
  return text;
}

int runProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start the program");
  if (child == 0) {
    freopen("/dev/null", "w", stdout);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

double importCommandMillisecondsFor20000Rows(const BenchSetup& setup) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("drawmate-bench-import-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  writeText(folder / "DRAWMATE.DAT", dataFileOf49Balls());
  writeText(folder / "draws.csv", publishedRows());
  const auto start = std::chrono::steady_clock::now();
  const int status = runProgram({std::filesystem::absolute(setup.drawmate).string(), "-C",
                                 folder.string(), "import", "--yes", "draws.csv"});
  const auto elapsed = std::chrono::steady_clock::now() - start;
  std::filesystem::remove_all(folder);
  if (status != 0)
    throw std::runtime_error("drawmate import ended with status " + std::to_string(status));
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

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
