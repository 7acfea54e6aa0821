// The one way the platform code includes ncursesw: with its wide-character
// functions, and without the function-like macros (clear, erase, move, ...)
// that would otherwise rewrite calls to our own methods of the same names.
#pragma once

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS 1
#endif
#include <curses.h>
