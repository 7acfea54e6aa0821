// The question both draw screens end with once their numbers are taken:
// "Is everything correct? " on row 20, the answer key printed after it.
#pragma once

#include "console/console.h"

namespace drawmate {

// Asks the question, waits for a key and prints it upper-cased after the
// question. True only for Y (typed y or Y).
bool everythingCorrect(Console& console);

}  // namespace drawmate
