#include "commands/command_list.h"

namespace drawmate {

void addCommands(CLI::App& app, CommandRun& run) {
  addStatsCommand(app, run);
  addCheckCommand(app, run);
}

}  // namespace drawmate
