// Nothing is shown about a failure except the code of a missing file, and
// that only until the title screen clears it; what the screen does not say
// waits in the Program record for the end of the run.
#include "shell/failure_policy.h"

namespace drawmate {

void handleFailure(Program& program, const Failure& failure, Telling telling) {
  // Closing a file open for writing would commit it: after a failure its
  // lines may be unfinished, so they are dropped and the old file stays.
  program.file.discardOutput();
  program.console.discardPrintout();
  if (telling == Telling::AtTheEnd && !failure.account().empty())
    program.failuresToTell.push_back(failure.account());
  if (failure.code() == FailureCode::FileNotFound) {
    program.console.printNumber(static_cast<float>(failure.number()));
    program.console.endLine();
  }
}

}  // namespace drawmate
