// The form in which a text is written as a line of the data file, so that
// reading the line as a text item gives the text back and a comma in a name
// can never shift the later lines of the file.
#pragma once

#include <string>

namespace drawmate {

// The text as it stands whenever it reads back unchanged, which is every
// ordinary name. Otherwise (a comma, a blank at either end, a leading double
// quote, a line end) the text in double quotes. A text that quotes cannot
// carry either, holding a double quote or an end-of-file mark besides, has
// each double quote turned into an apostrophe and each mark dropped: it
// then reads back nearly as it was and the file keeps its shape.
std::string savedTextForm(const std::string& text);

}  // namespace drawmate
