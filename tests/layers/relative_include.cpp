// A screen that gets round the include folders with a relative path: the
// compiler would find the file, so the include check must refuse it.
#include "../../src/platform/terminal.h"
