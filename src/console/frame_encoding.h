// Turns a frame's plan (console/frame_plan.h) into the bytes that the
// terminal is sent, in the terminal's own sequences
// (console/terminal_sequences.h): the clear when the plan erases first,
// each cell's glyph in UTF-8 with the pen changed only where the change
// shows, the closing blanks of a row cleared at once where that is
// shorter, the notice of a window too small in reverse, the cursor moved
// the cheapest way (console/cursor_move.h) and the bell at most once. The
// terminal's pen and cursor as the last bytes left them are carried from
// one frame to the next, so that nothing already in place is sent again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/cursor_move.h"
#include "console/frame_plan.h"
#include "console/terminal_sequences.h"

namespace drawmate {

enum class ColorMode : std::uint8_t { None, EightColorsWithBold, SixteenColors };

// How the terminal's pen draws a cell: colours in the terminal's own
// numbering, -1 for the terminal's own colour.
struct Rendition {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;

  bool operator==(const Rendition&) const = default;
};

// How the console's 16 colours show on the terminal. With 8 colours the
// bright foregrounds are bold forms of the dark ones; with none only the
// blink shows.
struct ColorScheme {
  ColorMode mode = ColorMode::None;
  // The colours, on black, that most of what is typed shows in.
  int restingForeground = 7;
  // The resting colours are the terminal's own, as the player set them up,
  // rather than set like any other.
  bool restingIsTerminalDefault = true;

  Rendition lookOf(const Cell& cell) const;
  // The background that a plain blank of this colour shows.
  int blankBackground(int background) const;
  // Whether two backgrounds look alike behind a blank: black and the
  // terminal's own do, where the resting colours are the terminal's own.
  bool sameBlankBackground(int a, int b) const;
  Rendition noticeLook() const;
};

// What the bytes sent so far left the terminal with; none where that is
// not known (after a stop, after writing the last column).
struct TerminalState {
  std::optional<Rendition> pen;
  std::optional<CursorPlace> cursor;
};

struct EncodingSettings {
  ColorScheme colors;
  WindowSize window;
};

// Appends the bytes of the plan, drawn over the picture last handed.
void appendFrame(std::string& out, const FramePlan& plan, const ShownPicture& last,
                 TerminalState& state, TerminalSequences& sequences,
                 const EncodingSettings& settings);

// Appends what leaves the pen plain and the cursor at home: where a
// terminal library that has drawn nothing since it cleared the screen
// believes them, before it hands the terminal back.
void appendHandBack(std::string& out, TerminalState& state, TerminalSequences& sequences);

}  // namespace drawmate
