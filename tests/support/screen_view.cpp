// Screen text, colour maps and fixture files.
#include "screen_view.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "console/cp437.h"

namespace drawmate::testing {
namespace {

constexpr std::string_view kSectionMark = "--- ";

const std::map<Layer, std::string> kLayerNames{
    {Layer::Foreground, "foreground"}, {Layer::Background, "background"}, {Layer::Blink, "blink"}};

char layerDigit(const Cell& cell, Layer layer) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (layer) {
    case Layer::Foreground:
      return kHex[cell.foreground & 15];
    case Layer::Background:
      return kHex[cell.background & 15];
    case Layer::Blink:
      return cell.blink ? '1' : '0';
  }
  return '?';
}

std::string fixturePath(const std::string& name) {
  return std::string(DRAWMATE_FIXTURE_DIR) + "/" + name + ".txt";
}

struct Fixture {
  std::string text;
  std::map<Layer, std::string> layers;
};

bool readFixture(const std::string& name, Fixture& fixture) {
  std::ifstream in(fixturePath(name));
  if (!in) return false;
  std::string line;
  std::string* section = &fixture.text;
  while (std::getline(in, line)) {
    if (line.starts_with(kSectionMark)) {
      for (const auto& [layer, layerName] : kLayerNames) {
        if (line.substr(kSectionMark.size()) == layerName) section = &fixture.layers[layer];
      }
      continue;
    }
    *section += line + "\n";
  }
  return true;
}

void writeFixture(const std::string& name, const Fixture& fixture) {
  std::ofstream out(fixturePath(name));
  out << fixture.text;
  for (const auto& [layer, map] : fixture.layers) {
    out << kSectionMark << kLayerNames.at(layer) << "\n" << map;
  }
}

std::string difference(const std::string& what, const std::string& expected,
                       const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string expectedLine, actualLine;
  std::ostringstream out;
  for (int row = 1; row <= kRows; ++row) {
    std::getline(e, expectedLine);
    std::getline(a, actualLine);
    if (expectedLine != actualLine) {
      out << what << " row " << row << ":\n  expected |" << expectedLine << "|\n  actual   |"
          << actualLine << "|\n";
    }
  }
  return out.str();
}

}  // namespace

std::string rowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= kColumns; ++column) {
    appendUtf8(text, cp437Glyph(screen.cell(row, column).code));
  }
  return text;
}

std::string cellCodes(const Screen& screen, int row, int column, int width) {
  std::string codes;
  for (int offset = 0; offset < width; ++offset) {
    codes += static_cast<char>(screen.cell(row, column + offset).code);
  }
  return codes;
}

std::string screenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    std::string line = rowText(screen, row);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

std::string layerMap(const Screen& screen, Layer layer) {
  std::string map;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      map += layerDigit(screen.cell(row, column), layer);
    }
    map += "\n";
  }
  return map;
}

::testing::AssertionResult matchesFixture(const Screen& screen, const std::string& name) {
  Fixture expected;
  const bool exists = readFixture(name, expected);
  Fixture actual{screenText(screen), {}};
  for (const auto& entry : expected.layers)
    actual.layers[entry.first] = layerMap(screen, entry.first);

  const char* update = std::getenv("UPDATE_FIXTURES");
  if (update && std::string(update) == "1") {
    writeFixture(name, actual);
    return ::testing::AssertionSuccess() << "fixture " << name << " written";
  }
  if (!exists) {
    return ::testing::AssertionFailure()
           << "no fixture " << fixturePath(name) << "; the screen is:\n"
           << actual.text;
  }
  std::string report = difference("text", expected.text, actual.text);
  for (const auto& [layer, map] : expected.layers) {
    report += difference(kLayerNames.at(layer), map, actual.layers[layer]);
  }
  if (report.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen differs from fixture " << name << ":\n"
                                       << report << "whole screen:\n"
                                       << actual.text;
}

}  // namespace drawmate::testing
