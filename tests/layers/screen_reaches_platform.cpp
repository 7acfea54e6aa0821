// A screen that reaches the platform, which only the executable links: must
// not build.
#include "platform/terminal.h"
