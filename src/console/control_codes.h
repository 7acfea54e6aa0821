// The control characters that the keyboard, the screen and the files give a
// meaning to, by name, so that no file spells one as a bare number.
#pragma once

namespace drawmate::control {

inline constexpr unsigned char kBreak = 3;  // Ctrl+C
inline constexpr unsigned char kBell = 7;
inline constexpr unsigned char kBackspace = 8;
inline constexpr unsigned char kTab = 9;
inline constexpr unsigned char kLineFeed = 10;
inline constexpr unsigned char kEnter = 13;  // carriage return
// Ctrl+Z ends a text file: nothing after it is read.
inline constexpr unsigned char kEndOfFile = 26;
inline constexpr unsigned char kEscape = 27;
inline constexpr unsigned char kDelete = 127;
// Below this a character is a control character, not one to type.
inline constexpr unsigned char kFirstPrintable = 32;

}  // namespace drawmate::control
