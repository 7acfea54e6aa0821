#include "stats/stats_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <type_traits>

#include "stats/block_bar.h"
#include "stats/fairness_verdict.h"
#include "stats/text_layout.h"

namespace drawmate {

namespace {

constexpr std::size_t kLineWidth = 79;
constexpr const char* kBold = "\033[1m";
constexpr const char* kBarColour = "\033[36m";
constexpr const char* kPlain = "\033[0m";

std::string formatted(const char* format, auto... values) {
  char text[128];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string styled(const std::string& text, const char* style, bool colour) {
  return colour ? style + text + kPlain : text;
}

// A count as the data file holds it: whole, or with its fraction.
std::string callsText(double calls) {
  return calls == std::floor(calls) ? formatted("%.0f", calls) : formatted("%.1f", calls);
}

std::string chanceText(double chance) {
  return chance < 0.001 ? "<0.1%" : formatted("%.1f%%", chance * 100);
}

template <typename Value>
std::string orDash(const std::optional<Value>& value) {
  if (!value) return "-";
  if constexpr (std::is_same_v<Value, double>)
    return chanceText(*value);
  else
    return std::to_string(*value);
}

std::string tableRow(const BallStatistics& statistics, std::size_t at, double largest,
                     bool colour) {
  const CallFigures& calls = statistics.calls[at];
  std::string row = formatted("%4d %6s %6.2f%% %+6.2f", calls.ball, callsText(calls.calls).c_str(),
                              calls.share * 100, calls.z);
  if (statistics.hasHistory()) {
    const GapFigures& gaps = statistics.gaps[at];
    row += formatted("  %10s  %11s  %10s", orDash(gaps.sinceLast).c_str(),
                     orDash(gaps.longestGap).c_str(), orDash(gaps.gapChance).c_str());
  }
  return row + "  " + styled(blockBar(calls.calls, largest, kBarWidth), kBarColour, colour);
}

void writeHeading(const BallStatistics& statistics, std::ostream& out, bool colour) {
  const GameShape& game = statistics.game;
  std::string heading = std::to_string(game.ballCount) + " balls, " +
                        std::to_string(game.ballsPerDraw) + " drawn each time" +
                        (game.ballsPerDraw > kMainNumbers ? " with the bonus" : "") +
                        ". The counts hold " + groupedWhole(statistics.draws) + " draws";
  if (statistics.hasHistory())
    heading += ", and the gaps and pairs come from " + groupedWhole(statistics.historyDraws) +
               " draws of the history";
  out << wrappedText(heading + ".", kLineWidth) << "\n\n";
  std::string header = formatted("%4s %6s %7s %6s", "ball", "calls", "share", "z");
  if (statistics.hasHistory())
    header += formatted("  %10s  %11s  %10s", "since last", "longest gap", "gap chance");
  out << styled(header, kBold, colour) << "\n";
}

void writePairs(const BallStatistics& statistics, std::ostream& out, bool colour) {
  out << "\n"
      << styled("Most frequent pairs", kBold, colour) << " (a fair draw gives each pair "
      << formatted("%.1f", statistics.expectedPair) << " on average):\n";
  for (const PairCount& pair : statistics.pairs)
    out << formatted("  %2d & %-2d %6d\n", pair.low, pair.high, pair.count);
}

void writeFairness(const BallStatistics& statistics, std::ostream& out, bool colour) {
  std::string findings;
  if (statistics.fairness) {
    const PearsonTest& test = *statistics.fairness;
    findings = formatted(
        "Corrected Pearson statistic %.2f (uncorrected %.2f) on %d degrees of freedom, p-value "
        "%s. ",
        test.statistic, test.uncorrected, test.degreesOfFreedom, pValueText(test.p).c_str());
  }
  findings += fairnessVerdict(statistics.fairness, statistics.game, statistics.expectedPerBall);
  out << "\n"
      << styled("Fairness of the counts", kBold, colour) << "\n"
      << wrappedText(findings, kLineWidth) << "\n";
  if (statistics.extreme)
    out << wrappedText(extremeBallVerdict(*statistics.extreme), kLineWidth) << "\n";
}

}  // namespace

void writeStatsTable(const BallStatistics& statistics, std::ostream& out, bool colour) {
  writeHeading(statistics, out, colour);
  double largest = 0;
  for (const CallFigures& calls : statistics.calls) largest = std::max(largest, calls.calls);
  for (std::size_t at = 0; at < statistics.calls.size(); ++at)
    out << tableRow(statistics, at, largest, colour) << "\n";
  if (statistics.hasHistory())
    writePairs(statistics, out, colour);
  else
    out << "\n"
        << wrappedText(
               "No draw history here, so the gaps and the pairs are not shown: "
               "`drawmate import` or entering draws brings them.",
               kLineWidth)
        << "\n";
  writeFairness(statistics, out, colour);
}

}  // namespace drawmate
