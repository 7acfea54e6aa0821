// The file is opened without blocking, so that a pipe put in its place can
// never keep the program waiting before it is refused.
#include "data/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/failure.h"
#include "data/file_errors.h"

namespace drawmate {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() { close(descriptor_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
  const int opened = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (opened < 0 && errno == ENOENT) return std::nullopt;
  if (opened < 0) failWithErrno(FileAction::OpenForInput);
  const Descriptor file(opened);
  struct stat status {};
  if (fstat(file.get(), &status) != 0) failWithErrno(FileAction::Other);
  if (!S_ISREG(status.st_mode)) fail(FailureCode::PathFileAccessError);
  std::string bytes;
  char piece[64 * 1024];
  for (;;) {
    const ssize_t got = read(file.get(), piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failWithErrno(FileAction::Other);
    if (got == 0) return bytes;
    bytes.append(piece, static_cast<std::size_t>(got));
  }
}

}  // namespace drawmate
