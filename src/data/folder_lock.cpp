// flock rather than fcntl locks: a flock belongs to the open file, so two
// locks taken in one process (a test's two "programs") exclude each other
// as two processes do, and closing some other descriptor of the same file
// never drops it.
#include "data/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "data/file_errors.h"

namespace drawmate {

FolderLock::FolderLock() {
  descriptor_ = open(kLockFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  // Someone else's lock file still locks: flock needs no right to write.
  if (descriptor_ < 0 && errno == EACCES)
    descriptor_ = open(kLockFileName, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor_ < 0) {
    if (errno == EACCES || errno == EROFS || errno == EPERM) return;
    failWithErrno(FileAction::Other);
  }
  while (flock(descriptor_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    close(descriptor_);
    errno = error;
    failWithErrno(FileAction::Other);
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace drawmate
