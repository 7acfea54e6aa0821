// Readable views of a screen for tests: its text as 25 lines of UTF-8 (code
// page 437 glyphs), and its colours as maps with one hex digit per cell.
// A fixture file holds the text, with trailing blanks of each row left out,
// and optionally the colour maps after a "--- foreground", "--- background"
// or "--- blink" line; expectScreen compares a screen with one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"

namespace drawmate::testing {

// Row `row` as 80 glyphs.
std::string rowText(const Screen& screen, int row);
// The character codes of `width` cells from (row, column), as they stand.
std::string cellCodes(const Screen& screen, int row, int column, int width);
// The text of all 25 rows, trailing blanks removed, one row per line.
std::string screenText(const Screen& screen);

enum class Layer { Foreground, Background, Blink };
std::string layerMap(const Screen& screen, Layer layer);

// Compares the screen with tests/fixtures/<name>.txt: the text always, each
// colour map that the fixture holds. With UPDATE_FIXTURES=1 in the
// environment the fixture is written from the screen instead (text only for
// a new fixture), for a person to read and commit.
::testing::AssertionResult matchesFixture(const Screen& screen, const std::string& name);

#define EXPECT_SCREEN(screen, name) EXPECT_TRUE(::drawmate::testing::matchesFixture(screen, name))

}  // namespace drawmate::testing
