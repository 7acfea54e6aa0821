// The lines of text that a PDF made by CUPS's text filter (texttopdf)
// shows, read from its page content rather than through a text extractor:
// the filter embeds its font by glyph numbers, which a text extractor cannot map
// back to characters. Each line is one text object of the page content, a
// string of glyph numbers in the font's standard order, in which the
// printable ASCII characters stand 29 places below their codes, and whose
// leading spaces are the place where the object starts.
#pragma once

#include <string>
#include <vector>

namespace drawmate::e2e {

// The lines in the order the pages show them, each without the spaces at
// its end; empty when the document holds no such text.
std::vector<std::string> textFilterLines(const std::string& pdf);

}  // namespace drawmate::e2e
