// Feeds any bytes at all to the reading rules of the text file channel and
// to the form names are saved in. The input chooses its own reads: its first
// byte says how many of the next bytes are a script of reads (number item,
// text item, line, end test, in turn by byte value; the byte modulo 16) and
// in what size of pieces the file reaches the reader (the byte divided by
// 16, plus one), and the rest is the file. Whatever the bytes, every read ends at the end of what
// it holds, consumes at least one byte or fails with "Input past end of file" at the end, and a
// saved name never shifts the line after it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "console/failure.h"
#include "data/byte_source.h"
#include "data/saved_text.h"
#include "data/text_reader.h"

namespace drawmate {
namespace {

constexpr std::size_t kLongestScript = 15;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "text reader fuzz: %s\n", what);
  std::abort();
}

void readOnce(TextReader& reader, unsigned char choice) {
  switch (choice % 4) {
    case 0:
      reader.readNumberItem();
      break;
    case 1: {
      const std::string text = reader.readTextItem();
      require(text.find('\x1a') == std::string::npos, "a text item holds the end mark");
      break;
    }
    case 2:
      require(reader.readLine().find('\r') == std::string::npos, "a line holds its line end");
      break;
    default: {  // the end test
      const std::size_t before = reader.position();
      reader.atEnd();
      require(reader.position() == before, "the end test read something away");
    }
  }
}

bool isEndTest(unsigned char choice) {
  return choice % 4 == 3;
}

void checkReads(std::string_view script, const std::string& file, std::size_t pieceSize) {
  // A script of end tests alone would never come to the end.
  if (std::all_of(script.begin(), script.end(), isEndTest)) script = {};
  TextReader reader(std::make_unique<MemorySource>(file, pieceSize));
  // Each read consumes a byte, so more reads than bytes must find the end.
  for (std::size_t step = 0, reads = 0; reads <= file.size() + 1; ++step) {
    const auto choice =
        static_cast<unsigned char>(script.empty() ? step % 3 : script[step % script.size()]);
    if (!isEndTest(choice)) ++reads;
    const std::size_t before = reader.position();
    try {
      readOnce(reader, choice);
    } catch (const Failure& failure) {
      require(failure.code() == FailureCode::InputPastEndOfFile, "a read failed otherwise");
      require(reader.atEnd(), "a read failed before the end");
      return;
    }
    require(reader.position() <= file.size(), "a read went past the bytes");
    if (!isEndTest(choice)) require(reader.position() > before, "a read consumed nothing");
  }
  require(false, "the reads never came to the end");
}

void checkSavedName(const std::string& name) {
  const std::string line = savedTextForm(name);
  TextReader reader(line + "\r\nNEXT\r\n");
  const std::string readBack = reader.readTextItem();
  std::string nearest = name;
  std::replace(nearest.begin(), nearest.end(), '"', '\'');
  std::erase(nearest, '\x1a');
  require(readBack == name || readBack == nearest, "a saved name read back otherwise");
  const bool plain = name.find_first_of(",\r\n\x1a") == std::string::npos &&
                     !name.starts_with(' ') && !name.starts_with('"') && !name.ends_with(' ');
  require(!plain || line == name, "a plain name was not written as it stands");
  require(reader.readTextItem() == "NEXT" && reader.atEnd(), "a saved name shifted the next line");
}

}  // namespace
}  // namespace drawmate

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto first = static_cast<unsigned char>(input[0]);
  const std::size_t scriptLength =
      std::min<std::size_t>({first % (drawmate::kLongestScript + 1), size - 1});
  const std::size_t pieceSize = first / (drawmate::kLongestScript + 1) + 1;
  const std::string file(input.substr(1 + scriptLength));
  drawmate::checkReads(input.substr(1, scriptLength), file, pieceSize);
  drawmate::checkSavedName(file);
  return 0;
}
