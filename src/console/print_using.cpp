// Fills a template's fields from left to right.
#include "console/print_using.h"

#include <algorithm>

#include "console/number_text.h"
#include "console/rounding.h"

namespace drawmate {
namespace {

std::string textField(const std::string& text, std::size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, ' ');
  return field;
}

std::string digitField(float number, std::size_t width) {
  std::string digits = formatNumber(nearestWholeAwayFromZero(number));
  if (digits.front() == ' ') digits.erase(0, 1);
  if (digits.size() > width) return "%" + digits;
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

std::string formatUsing(const std::string& layout, const std::string& text, float number) {
  std::string out;
  for (std::size_t i = 0; i < layout.size();) {
    if (layout[i] == '\\') {
      const std::size_t close = layout.find('\\', i + 1);
      const std::size_t width = close == std::string::npos ? 1 : close - i + 1;
      out += textField(text, width);
      i += width;
    } else if (layout[i] == '#') {
      const std::size_t width = std::min(layout.find_first_not_of('#', i), layout.size()) - i;
      out += digitField(number, width);
      i += width;
    } else {
      out += layout[i++];
    }
  }
  return out;
}

}  // namespace drawmate
