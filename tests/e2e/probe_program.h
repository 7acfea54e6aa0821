// A small program for the end-to-end tests of the terminal, before and
// beside the real screens: it draws every code 0-255 in many colour
// combinations (some blinking), a glyph in the bottom-right cell, and then
// echoes the text of every key it receives. Ctrl+C ends it with status 0;
// Ctrl+G rings the bell; Ctrl+F fails with an exception and Ctrl+B aborts,
// for the tests of the ways out. Ctrl+P prints the probe's printout through
// the console's printer stream, echoing [printed] or [failed <code>];
// Ctrl+T plays the three tones of the win tune through the console's
// speaker, echoing [tones <ms>], the time the three calls took. It talks to
// the Platform only, so it runs the same on the real terminal and on the
// headless platform, and the two pictures can be compared cell for cell.
#pragma once

#include <string>

#include "console/platform.h"

namespace drawmate::e2e {

inline constexpr int kEchoRow = 11;

// What Ctrl+P prints each time, a carriage return and its line feed
// closing every line.
inline constexpr const char* kProbePrintout =
    "PROBE PRINTOUT \xCD\xCD\r\n  1   2   3   4   5   6 \r\n";

// The tones of Ctrl+T, each 2 ticks long.
inline constexpr int kProbeTones[] = {300, 600, 900};

// The key text as the echo shows it: printable characters as they are,
// other characters as <code>, extended keys as <0,scan code>, and a key
// taken without a text as <>.
std::string echoOf(const std::string& keyText);

int runProbe(Platform& platform);

}  // namespace drawmate::e2e
