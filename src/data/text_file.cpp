// An input file is read whole at the open, up to its end mark, and the
// reading rules work on the bytes in memory; the files are small. A file
// beyond any size the program has use for is refused at the open rather
// than read, and so is anything that is not a plain file (a folder, a pipe
// that would keep the program waiting). Output is kept in memory until
// closeFile, so that the file is replaced in one step and a failure part-way
// can never leave it short.
#include "data/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/failure.h"
#include "console/number_text.h"
#include "data/file_errors.h"
#include "data/file_names.h"

namespace drawmate {
namespace {

constexpr std::size_t kLargestFile = 8 * 1024 * 1024;
constexpr std::size_t kReadChunk = 64 * 1024;

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Appends the next chunk; false at the end of the file.
bool readChunk(const Descriptor& file, std::string& bytes) {
  const std::size_t had = bytes.size();
  bytes.resize(had + kReadChunk);
  ssize_t got;
  do {
    got = read(file.get(), bytes.data() + had, kReadChunk);
  } while (got < 0 && errno == EINTR);
  if (got < 0) failWithErrno(FileAction::Other);
  bytes.resize(had + static_cast<std::size_t>(got));
  return got > 0;
}

// The bytes of the file before its end mark; nothing after the mark is read.
std::string readFileBytes(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) failWithErrno(FileAction::OpenForInput);
  struct stat status {};
  if (fstat(file.get(), &status) != 0) failWithErrno(FileAction::Other);
  if (!S_ISREG(status.st_mode)) fail(FailureCode::PathFileAccessError);
  std::string bytes;
  for (std::size_t had = 0; readChunk(file, bytes); had = bytes.size()) {
    if (bytes.find(kEndOfFileMark, had) != std::string::npos) break;
    if (bytes.size() > kLargestFile) fail(FailureCode::PathFileAccessError);
  }
  return bytes;
}

}  // namespace

TextFile::TextFile() = default;
TextFile::~TextFile() { discardOutput(); }

void TextFile::openInput(const std::string& name) {
  closeFile();
  reader_ = TextReader(readFileBytes(resolveFileName(name)));
  mode_ = Mode::Input;
}

void TextFile::openOutput(const std::string& name) {
  closeFile();
  replacement_ = std::make_unique<FileReplacement>(resolveFileName(name));
  mode_ = Mode::Output;
}

TextReader& TextFile::reader() {
  if (mode_ == Mode::Closed) fail(FailureCode::BadFileNameOrNumber);
  if (mode_ == Mode::Output) fail(FailureCode::BadFileMode);
  return reader_;
}

std::string& TextFile::output() {
  if (mode_ == Mode::Closed) fail(FailureCode::BadFileNameOrNumber);
  if (mode_ == Mode::Input) fail(FailureCode::BadFileMode);
  return output_;
}

void TextFile::writeNumberLine(float value) { output() += numberItem(value) + "\r\n"; }
void TextFile::writeTextLine(const std::string& text) { output() += text + "\r\n"; }

float TextFile::readNumberItem() { return reader().readNumberItem(); }
std::string TextFile::readTextItem() { return reader().readTextItem(); }
std::string TextFile::readLine() { return reader().readLine(); }
bool TextFile::atEndOfFile() { return reader().atEnd(); }

void TextFile::closeFile() {
  const bool writing = mode_ == Mode::Output;
  const std::string content = std::exchange(output_, std::string());
  // Taken out first, so that the channel is closed whether or not the
  // replacement succeeds.
  const std::unique_ptr<FileReplacement> replacement = release();
  if (writing) replacement->commit(content);
}

// The replacement dies uncommitted here, which abandons it.
void TextFile::discardOutput() { release(); }

std::unique_ptr<FileReplacement> TextFile::release() {
  mode_ = Mode::Closed;
  reader_ = TextReader();
  output_.clear();
  return std::move(replacement_);
}

}  // namespace drawmate
