// The kernel names the executable of every process in /proc/self/exe, with
// its symbolic links already followed.
#include "platform/program_location.h"

#include <unistd.h>

#include <climits>

namespace drawmate {

std::string programDirectory() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) return "";
  const std::string executable(path, static_cast<std::size_t>(length));
  const std::size_t slash = executable.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : executable.substr(0, slash);
}

}  // namespace drawmate
