// Counts are written as whole numbers, as the chart shows them, unless the
// data file holds a fraction (a hand edit), which is then shown as it is.
#include "import/import_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "data/draw.h"

namespace drawmate {

namespace {

std::string plural(long count, const char* one, const char* many) {
  return withThousands(count) + " " + (count == 1 ? one : many);
}

std::string countText(float count) {
  char text[32];
  if (count == std::floor(count))
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(count));
  else
    std::snprintf(text, sizeof text, "%g", static_cast<double>(count));
  return text;
}

void writeNewDraws(std::ostream& out, const ImportPlan& plan) {
  out << "New draws: " << withThousands(static_cast<long>(plan.newDraws.size()));
  if (!plan.newDraws.empty()) {
    const auto [first, last] =
        std::minmax_element(plan.newDraws.begin(), plan.newDraws.end(),
                            [](const Draw& a, const Draw& b) { return a.date < b.date; });
    out << ", from " << isoDate(first->date) << " to " << isoDate(last->date);
  }
  out << "\n";
}

void writeMostChanged(std::ostream& out, const ImportPlan& plan, const BallTable& countsBefore,
                      int ballCount) {
  std::vector<int> balls;
  for (int ball = 1; ball <= ballCount; ++ball)
    if (plan.countsAfter[ball] != countsBefore[ball]) balls.push_back(ball);
  if (balls.empty()) return;
  const auto change = [&](int ball) { return plan.countsAfter[ball] - countsBefore[ball]; };
  std::stable_sort(balls.begin(), balls.end(), [&](int a, int b) { return change(a) > change(b); });
  if (balls.size() > static_cast<std::size_t>(kShownBalls)) balls.resize(kShownBalls);
  out << "The counts that change most:\n";
  for (const int ball : balls)
    out << "  ball " << ball << ": " << countText(countsBefore[ball]) << " -> "
        << countText(plan.countsAfter[ball]) << " (+" << countText(change(ball)) << ")\n";
}

}  // namespace

std::string summaryBefore(const DrawReading& reading, const ImportPlan& plan,
                          const BallTable& countsBefore, int ballCount) {
  std::ostringstream out;
  out << "Rows read: " << withThousands(reading.rows) << "\n";
  writeNewDraws(out, plan);
  out << "Already recorded: " << withThousands(plan.alreadyRecorded) << "\n";
  if (reading.outsideDates > 0)
    out << "Outside --from/--to: " << withThousands(reading.outsideDates) << "\n";
  if (reading.badRows > 0)
    out << "Bad rows left out: " << withThousands(reading.badRows) << "\n"
        << badRowList(reading, "  ");
  for (const std::string& note : reading.notes) out << "Note: " << note << "\n";
  writeMostChanged(out, plan, countsBefore, ballCount);
  return out.str();
}

std::string badRowList(const DrawReading& reading, const std::string& indent) {
  std::ostringstream out;
  for (const BadRow& row : reading.shownBadRows)
    out << indent << row.file << ":" << row.line << ": " << row.reason << "\n";
  const long more = reading.badRows - static_cast<long>(reading.shownBadRows.size());
  if (more > 0) out << indent << "and " << plural(more, "more bad row", "more bad rows") << "\n";
  return out.str();
}

std::string summaryAfter(const ImportPlan& plan) {
  return "Added " + plural(static_cast<long>(plan.newDraws.size()), "draw", "draws") +
         " to the history, which now holds " +
         withThousands(static_cast<long>(plan.history.size())) +
         "; the counts of their balls are raised.\n";
}

}  // namespace drawmate
