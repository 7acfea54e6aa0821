// The lock that makes a read-change-write of the data file and the history
// one step for every process working in the folder: the screen program's
// saves, the commands and a second screen program all take it, so none of
// them can build on files that another is about to replace.
#pragma once

namespace drawmate {

inline constexpr const char* kLockFileName = ".drawmate-lock";

// An advisory flock on the lock file in the current folder, held from
// construction (which waits for it) to destruction. In a folder where the
// lock file cannot be created (read-only, or not the player's), no change
// can be written either, so the lock is then held without a file.
class FolderLock {
 public:
  FolderLock();
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace drawmate
