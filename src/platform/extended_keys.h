// Finds the key codes that ncursesw gives Ctrl with Left, Right, End, Home
// and Page Down on this terminal. Terminfo names them kLFT5, kRIT5, kEND5,
// kHOM5 and kNXT5 as extended capabilities; an entry without them (TERM=screen
// is one) gets the forms that xterm and tmux send, so that such a key never
// arrives as a string of stray characters.
#pragma once

#include "platform/key_decoder.h"

namespace drawmate {

// Needs the terminal set up (ncursesw's screen created).
ExtendedKeyMap registerExtendedKeys();

}  // namespace drawmate
