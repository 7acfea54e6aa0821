// The rename refuses to replace an existing file (renameat2 with
// RENAME_NOREPLACE; a link and an unlink where the file system lacks it), so
// that even a second setup in the same second keeps both old histories.
#include "data/history_archive.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "console/failure.h"
#include "data/file_errors.h"
#include "data/file_names.h"
#include "data/history_csv.h"

namespace drawmate {
namespace {

constexpr int kNameAttempts = 1000;

// False when the new name is taken.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) failWithErrno(FileAction::Other);
  if (link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return false;
    failWithErrno(FileAction::Other);
  }
  if (unlink(from.c_str()) != 0) failWithErrno(FileAction::Other);
  return true;
}

}  // namespace

std::string archivedHistoryName(const LocalTime& now, int attempt) {
  char name[96];
  std::snprintf(name, sizeof name, "drawmate-history-%04d-%02d-%02dT%02d%02d%02d", now.year,
                now.month, now.day, now.hour, now.minute, now.second);
  std::string result = name;
  if (attempt > 1) result += "-" + std::to_string(attempt);
  return result + ".csv";
}

std::optional<std::string> keepHistoryAside(const LocalTime& now) {
  const std::string history = resolveFileName(kHistoryFileName);
  struct stat entry {};
  if (lstat(history.c_str(), &entry) != 0) {
    if (errno == ENOENT) return std::nullopt;
    failWithErrno(FileAction::Other);
  }
  struct stat destination {};
  if (stat(history.c_str(), &destination) != 0 || !S_ISREG(destination.st_mode))
    fail(FailureCode::PathFileAccessError);
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    const std::string name = archivedHistoryName(now, attempt);
    if (renameWithoutReplacing(history, name)) return name;
  }
  fail(FailureCode::PathFileAccessError);
}

}  // namespace drawmate
