// The signals the terminal program reacts to. SIGTERM, SIGHUP and SIGINT ask
// the program to end; SIGWINCH says the window changed size. The handlers
// only note the signal and write a byte to a pipe, so that a wait in poll()
// wakes up for it; everything else happens in the program's own flow.
// The fatal signals (a crash) restore the terminal's modes on the way down,
// with nothing but async-signal-safe calls, and then take their usual course.
#pragma once

#include <termios.h>

#include <csignal>
#include <string>

namespace drawmate::signals {

// Installs the handlers; the terminal modes given are put back on a crash.
void install(const termios& originalModes);
// What a crash writes to the terminal besides (colours, cursor, the normal
// screen), once the terminal's capabilities are known.
void setCrashReset(const std::string& resetSequence);
// Puts back the handlers that were there before install().
void uninstall();

// The read end of the wake-up pipe, for poll().
int wakeDescriptor();
// Empties the wake-up pipe. Whether the window changed size is for the
// caller to ask the terminal: the size itself is the truth, not a count of
// signals.
void drainWakeups();
// The first ending signal that arrived (SIGTERM, SIGHUP, SIGINT), or 0.
int endingSignal();

}  // namespace drawmate::signals
