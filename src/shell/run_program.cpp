// The spine of the program. A failure abandons whatever screen was running;
// the policy below deals with it and the run goes on at the title screen,
// with the lottery data as it stood. Before the first load, a change of the
// data file and the history that a killed process left unfinished is
// finished.
#include "shell/run_program.h"

#include "console/failure.h"
#include "console/program_exit.h"
#include "data/lottery_files.h"
#include "shell/failure_policy.h"
#include "shell/main_menu.h"
#include "shell/title_screen.h"

namespace drawmate {
namespace {

void loadAtStartUp(Program& program) {
  try {
    finishPendingChange();
    loadLotteryData(program.data, program.file, kStartupDataFileName);
  } catch (const Failure& failure) {
    // A first run has no data file yet, which is no failure worth telling.
    const bool firstRun = failure.code() == FailureCode::FileNotFound;
    handleFailure(program, failure, firstRun ? Telling::Never : Telling::AtTheEnd);
  }
}

}  // namespace

int runProgram(Program& program) {
  try {
    loadAtStartUp(program);
    for (;;) {
      try {
        titleScreen(program);
        for (;;) mainMenu(program);
      } catch (const Failure& failure) {
        handleFailure(program, failure);
      }
    }
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}

}  // namespace drawmate
