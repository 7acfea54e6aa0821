// Code page 437, the character set of every text the system handles, and its
// Unicode glyphs for showing the cells on a Unicode terminal. Codes 0 and 255
// show as plain blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace drawmate {

char32_t cp437Glyph(std::uint8_t code);
// Whether the code's glyph is the plain blank, without a look in the table:
// the renderer asks it of every cell it compares.
inline bool cp437ShowsBlank(std::uint8_t code) {
  return code == ' ' || code == 0 || code == 255;
}

// The code whose glyph is this character, for turning typed characters back
// into code page 437; none when the character set has no such glyph.
std::optional<std::uint8_t> cp437Code(char32_t glyph);

void appendUtf8(std::string& out, char32_t c);

// A code page 437 text written out in UTF-8.
std::string cp437ToUtf8(const std::string& text);

}  // namespace drawmate
