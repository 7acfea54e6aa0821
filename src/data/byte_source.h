// Where the text reader takes its bytes from: a file read a piece at a time,
// or bytes already in memory. The reader asks for the next piece only when
// it has used up the last, so a file is read only as far as it is used.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace drawmate {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Copies up to `room` next bytes to `into` and says how many; 0 only at
  // the end. A failure to read is thrown.
  virtual std::size_t read(char* into, std::size_t room) = 0;
};

// Bytes in memory, handed out in pieces of at most `pieceSize`, so that a
// test can put the boundaries between pieces anywhere.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes, std::size_t pieceSize = std::string::npos)
      : bytes_(std::move(bytes)), pieceSize_(std::max<std::size_t>(pieceSize, 1)) {}

  std::size_t read(char* into, std::size_t room) override {
    const std::size_t count = std::min({room, pieceSize_, bytes_.size() - next_});
    std::copy_n(bytes_.data() + next_, count, into);
    next_ += count;
    return count;
  }

 private:
  std::string bytes_;
  std::size_t pieceSize_;
  std::size_t next_ = 0;
};

}  // namespace drawmate
