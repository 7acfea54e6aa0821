// The directory is listed afresh on every open: the files are few and the
// player may rename them between two opens. The spelling a name is asked
// for by plays no part in the choice, so that a load by one spelling and a
// save by another always meet in the same file.
#include "data/file_names.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "console/failure.h"
#include "console/text.h"

namespace drawmate {
namespace {

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

}  // namespace

std::string resolveFileName(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
  const std::string base = name.substr(folder.size());
  std::unique_ptr<DIR, DirectoryCloser> directory(opendir(folder.empty() ? "." : folder.c_str()));
  if (!directory) {
    if (errno == ENOENT || errno == ENOTDIR) fail(FailureCode::PathNotFound, std::strerror(errno));
    return name;  // an unreadable folder: let the open itself decide
  }
  const std::string wanted = upperCase(base);
  std::optional<std::string> match;
  while (const dirent* entry = readdir(directory.get())) {
    const std::string candidate = entry->d_name;
    if (upperCase(candidate) == wanted && (!match || candidate < *match)) match = candidate;
  }
  return match ? folder + *match : name;
}

}  // namespace drawmate
