#include "stats/stats_csv.h"

#include "stats/json_text.h"

namespace drawmate {

namespace {

template <typename Value>
std::string field(const std::optional<Value>& value) {
  return value ? jsonNumber(value) : "";
}

}  // namespace

void writeStatsCsv(const BallStatistics& statistics, std::ostream& out) {
  out << kStatsCsvHeader << "\n";
  for (std::size_t at = 0; at < statistics.calls.size(); ++at) {
    const CallFigures& calls = statistics.calls[at];
    const GapFigures gaps = statistics.hasHistory() ? statistics.gaps[at] : GapFigures{};
    out << calls.ball << ',' << jsonNumber(calls.calls) << ',' << jsonNumber(calls.share) << ','
        << jsonNumber(calls.z) << ',' << field(gaps.sinceLast) << ',' << field(gaps.longestGap)
        << ',' << field(gaps.gapChance) << "\n";
  }
}

}  // namespace drawmate
