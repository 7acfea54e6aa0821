// The names of the 16 text colours and of the code page 437 glyphs that the
// screens draw their boxes, bars and arrows with, so that a screen reads
// as the picture it draws rather than as codes.
#pragma once

namespace drawmate {

namespace color {
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kWhite = 7;
inline constexpr int kGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kBrightWhite = 15;
// A foreground this much above a colour shows that colour blinking.
inline constexpr int kBlink = 16;
}  // namespace color

namespace glyph {
inline constexpr char kLowerHalf = '\xDC';     // ▄
inline constexpr char kUpperHalf = '\xDF';     // ▀
inline constexpr char kFullBlock = '\xDB';     // █
inline constexpr char kDoubleRule = '\xCD';    // ═
inline constexpr char kRightPointer = '\x10';  // ►
inline constexpr char kLeftPointer = '\x11';   // ◄
inline constexpr char kUpArrow = '\x18';       // ↑
inline constexpr char kDownArrow = '\x19';     // ↓
inline constexpr char kTopLeft = '\xDA';       // ┌
inline constexpr char kTopRight = '\xBF';      // ┐
inline constexpr char kBottomLeft = '\xC0';    // └
inline constexpr char kBottomRight = '\xD9';   // ┘
inline constexpr char kHorizontal = '\xC4';    // ─
}  // namespace glyph

}  // namespace drawmate
