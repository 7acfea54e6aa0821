// The kernel names the executable of every process in /proc/self/exe, with
// its symbolic links already followed. The command program's name and its
// installed folder come from the build (cmake/command_program.cmake), so
// that they follow the install rules.
#include "platform/program_location.h"

#include <unistd.h>

#include <climits>

namespace drawmate {
namespace {

constexpr const char* kCommandProgram = DRAWMATE_COMMAND_PROGRAM;
constexpr const char* kInstalledFromProgram = DRAWMATE_COMMAND_PROGRAM_FROM_BIN;

// The installed folder may also be given as a path of its own.
std::string installedFolder(const std::string& folder) {
  const std::string installed = kInstalledFromProgram;
  return installed.starts_with('/') ? installed : folder + "/" + installed;
}

}  // namespace

std::string programDirectory() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) return "";
  const std::string executable(path, static_cast<std::size_t>(length));
  const std::size_t slash = executable.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : executable.substr(0, slash);
}

std::vector<std::string> commandProgramPlaces(const std::string& folder) {
  if (folder.empty()) return {};
  const std::string base = folder == "/" ? "" : folder;
  return {base + "/" + kCommandProgram, installedFolder(base) + "/" + kCommandProgram};
}

}  // namespace drawmate
