// The dates lotteries write in their files: ISO 8601 (also with a time of
// day), MM/DD/YYYY or M/D/YYYY, DD-Mon-YYYY with English month names and
// DD.MM.YYYY. The C library's strptime reads them, in the C locale whatever
// the program's own, and only a real calendar day with a four-digit year is
// taken.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace drawmate {

std::optional<std::chrono::year_month_day> parsePublishedDate(std::string_view text);

}  // namespace drawmate
