// The two commands' work once the command line is parsed and the data file
// and the history are loaded: `drawmate stats` and `drawmate check`. Each
// takes its options and its output streams and returns the exit status
// (0 done, 1 failure, 2 a usage error such as a bad ticket); errors go to
// err as `drawmate: ...`.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "data/draw.h"
#include "data/lottery_data.h"

namespace drawmate {

enum class StatsForm { kTable, kCsv, kJson };

struct StatsOptions {
  std::optional<int> lastDraws;
  StatsForm form = StatsForm::kTable;
  bool colour = false;
};

struct CheckOptions {
  std::vector<std::string> numbers;
  bool json = false;
  bool colour = false;
};

int runStats(const StatsOptions& options, const LotteryData& data, std::span<const Draw> history,
             std::ostream& out, std::ostream& err);
int runCheck(const CheckOptions& options, const LotteryData& data, std::span<const Draw> history,
             std::ostream& out, std::ostream& err);

}  // namespace drawmate
