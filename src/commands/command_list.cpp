#include "commands/command_list.h"

namespace drawmate {

void addCommands(CLI::App& app, CommandRun& run) {
  (void)app;
  (void)run;
}

}  // namespace drawmate
