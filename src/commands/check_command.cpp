// `drawmate check N N N N N N [--json]`: a ticket against every draw of the
// history, beside what a random ticket wins on average over the same draws.
#include <memory>

#include "commands/command.h"
#include "commands/command_list.h"
#include "commands/lottery_inputs.h"
#include "stats/game_shape.h"
#include "stats/ticket_numbers.h"
#include "stats/ticket_report.h"

namespace drawmate {
namespace {

struct CheckCommandOptions {
  std::vector<std::string> numbers;
  bool json = false;
};

std::vector<int> ticketOf(const CheckCommandOptions& options, int ballCount) {
  try {
    return parseTicket(options.numbers, ballCount);
  } catch (const BadTicket& bad) {
    failUsage(std::string("check: ") + bad.what());
  }
}

void runCheck(const CheckCommandOptions& options, CommandRun& run) {
  const LotteryInputs inputs = readLotteryInputs();
  const LotteryData& data = inputs.data;
  const std::vector<int> ticket = ticketOf(options, ballsInPlay(data));
  const std::vector<Draw>& history = inputs.history;
  if (history.empty())
    failCommand(
        "check: there is no draw history to check the ticket against; `drawmate import` or "
        "entering draws brings one");
  const TicketReport report = ticketReport(ticket, history, ballsInPlay(data), hasBonusBall(data));
  if (options.json)
    writeTicketJson(report, run.streams.out);
  else
    writeTicketTable(report, run.streams.out, run.streams.colour);
}

}  // namespace

void addCheckCommand(CLI::App& app, CommandRun& run) {
  auto options = std::make_shared<CheckCommandOptions>();
  CLI::App* command = app.add_subcommand("check", "Check a ticket against every past draw");
  command->add_option("numbers", options->numbers, "The ticket's six numbers")
      ->option_text("N N N N N N")
      ->required();
  command->add_flag("--json", options->json, "Write the result as JSON");
  command->callback([options, &run] { runCheck(*options, run); });
}

}  // namespace drawmate
