// make bench: drives the program on a pseudo-terminal of its own, with
// dialog beside it as the anchor, and prints the table of the measures
// (median, minimum and maximum over several runs, and the ratio of the
// medians), then the table of the wheel searches. A step that does not reach
// its screen ends the benchmark with an error rather than a figure.
//
//   drawmate_bench --drawmate build/drawmate [--dialog dialog] [--runs 5]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "drawmate_steps.h"
#include "measures.h"
#include "stats_measures.h"
#include "wheel_rows.h"

namespace drawmate::bench {
namespace {

struct Spread {
  double median = 0;
  double minimum = 0;
  double maximum = 0;
};

Spread spreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

std::vector<double> repeat(int runs, const std::function<double()>& measure) {
  std::vector<double> values;
  for (int run = 0; run < runs; ++run) values.push_back(measure());
  return values;
}

std::string number(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string digits = text;
  // Thousands separated, as the figures are read.
  const std::size_t point = std::min(digits.find('.'), digits.size());
  for (std::size_t at = point; at > 3 && digits[at - 4] != '-'; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

std::string cellOf(const std::optional<Spread>& spread, int decimals) {
  if (!spread) return "—";
  return number(spread->median, decimals) + " (" + number(spread->minimum, decimals) + "–" +
         number(spread->maximum, decimals) + ")";
}

struct Row {
  std::string measure;
  std::optional<Spread> drawmate;
  std::optional<Spread> dialog;
  std::string goal;
  int decimals = 0;
};

void printTable(const std::vector<Row>& rows, int runs) {
  std::cout << "\nMedian (minimum–maximum) over " << runs
            << " runs; pseudo-terminal 80x25, TERM=xterm-256color.\n\n"
            << "| measure | DrawMate | dialog | ratio | goal |\n|---|---|---|---|---|\n";
  for (const Row& row : rows) {
    std::string ratio = "—";
    if (row.drawmate && row.dialog && row.dialog->median != 0)
      ratio = number(row.drawmate->median / row.dialog->median, 2);
    std::cout << "| " << row.measure << " | " << cellOf(row.drawmate, row.decimals) << " | "
              << cellOf(row.dialog, row.decimals) << " | " << ratio << " | " << row.goal << " |\n";
  }
}

std::vector<Row> measureAll(const BenchSetup& setup, int runs) {
  std::vector<Row> rows;
  const auto progress = [](const char* what) { std::cerr << "measuring " << what << "...\n"; };

  progress("instructions per key (callgrind)");
  rows.push_back(
      {"instructions per typed key in the setup answer (callgrind, 30 keys minus 0 keys)",
       spreadOf(repeat(runs, [&] { return drawmateInstructionsPerKey(setup); })),
       spreadOf(repeat(runs, [&] { return dialogInstructionsPerKey(setup); })), "below 70,000"});
  progress("bytes per key");
  rows.push_back({"bytes to the terminal per typed key echo",
                  spreadOf(repeat(runs, [&] { return drawmateBytesPerKey(setup); })),
                  spreadOf(repeat(runs, [&] { return dialogBytesPerKey(setup); })), "at most 24",
                  1});
  progress("bytes per selector step");
  rows.push_back({"bytes per selector Left/Right step (winning numbers, 49 balls)",
                  spreadOf(repeat(runs, [&] { return selectorBytesPerStep(setup); })), std::nullopt,
                  "at most 24", 1});
  progress("the chart");
  std::vector<double> chartBytes;
  std::vector<double> colorShares;
  for (int run = 0; run < runs; ++run) {
    const ChartFigures chart = chartOf49Balls(setup);
    chartBytes.push_back(chart.bytes);
    colorShares.push_back(chart.colorShare * 100);
  }
  rows.push_back({"bytes for entering the chart of 49 balls", spreadOf(chartBytes), std::nullopt,
                  "at most 2,400"});
  rows.push_back({"of those, colour sequences (%)", spreadOf(colorShares), std::nullopt, "—"});
  progress("bells for a paste");
  rows.push_back({"bells for a 1,000-character paste into a 255-character answer",
                  spreadOf(repeat(runs, [&] { return bellsForAPaste(setup); })), std::nullopt,
                  "one per screen update"});
  progress("the statistics of 20,000 draws");
  rows.push_back({"drawmate stats on 20,000 draws of 65 balls (ms)",
                  spreadOf(repeat(runs, statsMilliseconds)), std::nullopt, "well under 100", 1});
  rows.push_back({"drawmate check on 20,000 draws of 65 balls (ms)",
                  spreadOf(repeat(runs, checkMilliseconds)), std::nullopt, "well under 50", 2});
  progress("start-up, memory and idle processor");
  std::vector<StartFigures> drawmateStarts;
  std::vector<StartFigures> dialogStarts;
  for (int run = 0; run < runs; ++run) {
    drawmateStarts.push_back(drawmateStart(setup));
    dialogStarts.push_back(dialogStart(setup));
  }
  const auto spreadOfField = [](const std::vector<StartFigures>& figures,
                                double StartFigures::*field) {
    std::vector<double> values;
    for (const StartFigures& f : figures) values.push_back(f.*field);
    return spreadOf(values);
  };
  rows.push_back({"start-up to the first screen drawn (ms)",
                  spreadOfField(drawmateStarts, &StartFigures::milliseconds),
                  spreadOfField(dialogStarts, &StartFigures::milliseconds), "no worse than now",
                  1});
  rows.push_back({"peak RSS (MB)", spreadOfField(drawmateStarts, &StartFigures::peakMegabytes),
                  spreadOfField(dialogStarts, &StartFigures::peakMegabytes), "no worse than now",
                  1});
  rows.push_back({"processor time in one idle second (ms)",
                  spreadOfField(drawmateStarts, &StartFigures::idleCpuMilliseconds),
                  spreadOfField(dialogStarts, &StartFigures::idleCpuMilliseconds), "0", 0});
  progress("an import of 20,000 rows");
  rows.push_back({"import of 20,000 published rows: read, checked, planned (ms)",
                  spreadOf(repeat(runs, importMillisecondsFor20000Rows)), std::nullopt,
                  "well under 1,000", 1});
  rows.push_back(
      {"drawmate import --yes of those rows into a fresh folder (ms)",
       spreadOf(repeat(runs, [&] { return importCommandMillisecondsFor20000Rows(setup); })),
       std::nullopt, "well under 1,000", 1});
  return rows;
}

}  // namespace
}  // namespace drawmate::bench

int main(int argc, char** argv) {
  drawmate::bench::BenchSetup setup;
  int runs = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--drawmate")
      setup.drawmate = argv[i + 1];
    else if (option == "--dialog")
      setup.dialog = argv[i + 1];
    else if (option == "--runs")
      runs = std::max(1, std::atoi(argv[i + 1]));
  }
  if (setup.drawmate.empty() || argc % 2 == 0) {
    std::cerr << "usage: drawmate_bench --drawmate PATH [--dialog PATH] [--runs N]\n";
    return 2;
  }
  try {
    printTable(drawmate::bench::measureAll(setup, runs), runs);
    drawmate::bench::printWheelTable(std::cout, runs);
  } catch (const std::exception& failure) {
    std::cerr << "bench: a step failed: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
