// The streams are found by their keywords and inflated whole, or read as
// they are when they are not compressed; a stream that is not page content
// simply holds no text object.
#include "pdf_text.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace drawmate::e2e {
namespace {

constexpr int kGlyphOffset = 29;
// texttopdf's default page: 18 points of margin, 10 characters an inch.
constexpr double kLeftMargin = 18;
constexpr double kAdvance = 7.2;

std::string inflated(const std::string& packed) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return "";
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string out;
  char buffer[16384];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END ? out : "";
}

// The characters of one string of glyph numbers, four hex digits each.
std::string charactersOf(const std::string& hex) {
  std::string text;
  for (std::size_t at = 0; at + 4 <= hex.size(); at += 4)
    text += static_cast<char>(std::stoi(hex.substr(at, 4), nullptr, 16) + kGlyphOffset);
  return text;
}

// The filter writes a line's leading spaces as the place where its text
// starts, counted in characters from the left margin.
std::string indentOf(const std::string& body) {
  static const std::regex place(R"(([0-9.]+)\s+[0-9.]+\s+Td)");
  std::smatch match;
  if (!std::regex_search(body, match, place)) return "";
  const double x = std::stod(match[1]);
  const int spaces = static_cast<int>(std::lround((x - kLeftMargin) / kAdvance));
  return std::string(static_cast<std::size_t>(std::max(spaces, 0)), ' ');
}

}  // namespace

std::vector<std::string> textFilterLines(const std::string& pdf) {
  std::vector<std::string> lines;
  for (std::size_t at = pdf.find("stream"); at != std::string::npos;
       at = pdf.find("stream", at + 1)) {
    std::size_t start = at + 6;
    if (start < pdf.size() && pdf[start] == '\r') ++start;
    if (start >= pdf.size() || pdf[start] != '\n') continue;
    const std::size_t end = pdf.find("endstream", start);
    if (end == std::string::npos) break;
    const std::string stored = pdf.substr(start + 1, end - start - 1);
    std::string content = inflated(stored);
    if (content.empty()) content = stored;
    static const std::regex textObject(R"(BT([\s\S]*?)ET)");
    static const std::regex glyphs(R"(<([0-9A-Fa-f]*)>\s*Tj)");
    for (std::sregex_iterator object(content.begin(), content.end(), textObject), none;
         object != none; ++object) {
      const std::string body = (*object)[1];
      std::string line;
      for (std::sregex_iterator shown(body.begin(), body.end(), glyphs); shown != none; ++shown)
        line += charactersOf((*shown)[1]);
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(indentOf(body) + line);
    }
    at = end + std::string("endstream").size();
  }
  return lines;
}

}  // namespace drawmate::e2e
