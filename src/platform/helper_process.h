// A helper process forked from the program (the print service's child)
// must not behave as the program: the program's signal handlers would hand
// the shared terminal back to cooked mode when the helper crashes, its
// ending signals would go to the program's flags, and its terminal would
// take the helper's words and let it ask for keys. So the helper starts
// with every signal at its default and none blocked, in a session of its
// own without the terminal, its standard streams on /dev/null.
#pragma once

#include <sys/types.h>

namespace drawmate {

// Makes the calling process, a fresh child of `parent`, a helper. With
// dieWithParent, it is killed when the parent ends (by SIGKILL too), and
// ends at once if the parent is gone already.
void becomeHelper(pid_t parent, bool dieWithParent);

}  // namespace drawmate
