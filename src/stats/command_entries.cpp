#include "stats/command_entries.h"

#include "stats/ball_statistics.h"
#include "stats/stats_csv.h"
#include "stats/stats_json.h"
#include "stats/stats_table.h"
#include "stats/ticket_numbers.h"
#include "stats/ticket_report.h"

namespace drawmate {

namespace {

constexpr int kUsageError = 2;

// A game of no more balls than a draw takes has nothing to compare.
bool refusedGame(const GameShape& game, std::ostream& err) {
  if (game.ballCount > game.ballsPerDraw) return false;
  err << "drawmate: the data file's game has " << game.ballCount
      << " balls; set up the lottery first\n";
  return true;
}

}  // namespace

int runStats(const StatsOptions& options, const LotteryData& data, std::span<const Draw> history,
             std::ostream& out, std::ostream& err) {
  const GameShape game = gameShapeOf(data);
  if (refusedGame(game, err)) return 1;
  if (options.lastDraws && *options.lastDraws < 1) {
    err << "drawmate: stats: --last needs a number of draws of 1 or more\n";
    return kUsageError;
  }
  const BallStatistics statistics =
      ballStatistics(data.callCounts, game, history, options.lastDraws);
  switch (options.form) {
    case StatsForm::kCsv:
      writeStatsCsv(statistics, out);
      break;
    case StatsForm::kJson:
      writeStatsJson(statistics, out);
      break;
    case StatsForm::kTable:
      writeStatsTable(statistics, out, options.colour);
      break;
  }
  return 0;
}

int runCheck(const CheckOptions& options, const LotteryData& data, std::span<const Draw> history,
             std::ostream& out, std::ostream& err) {
  const GameShape game = gameShapeOf(data);
  if (refusedGame(game, err)) return 1;
  std::vector<int> ticket;
  try {
    ticket = parseTicket(options.numbers, game.ballCount);
  } catch (const BadTicket& bad) {
    err << "drawmate: check: " << bad.what() << "\n";
    return kUsageError;
  }
  if (history.empty()) {
    err << "drawmate: check: there is no draw history to check against; `drawmate import` or "
           "entering draws brings one\n";
    return 1;
  }
  const TicketReport report = ticketReport(ticket, history, game.ballCount, hasBonusBall(data));
  if (options.json)
    writeTicketJson(report, out);
  else
    writeTicketTable(report, out, options.colour);
  return 0;
}

}  // namespace drawmate
