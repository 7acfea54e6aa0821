// The two ways a scripted run stops.
#include "program_harness.h"

namespace drawmate::testing {

void ProgramTest::runUntilIdle() {
  try {
    const int status = runProgram(program);
    ADD_FAILURE() << "the program ended with status " << status << "; the screen is:\n"
                  << screenText(screen());
  } catch (const ScriptExhausted&) {
  }
}

int ProgramTest::runToExit() {
  try {
    return runProgram(program);
  } catch (const ScriptExhausted&) {
    ADD_FAILURE() << "the program waited for a key after the script ran out; the screen is:\n"
                  << screenText(screen());
    return -1;
  }
}

}  // namespace drawmate::testing
