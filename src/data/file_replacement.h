// Replaces the whole content of a file so that, whatever happens on the way
// (a full disk, a killed process, a power cut), the file holds either its
// old content or the new one, whole. The new content goes into a fresh
// temporary file beside the old one, reaches the disk, takes over the old
// file's owner (where the program may give it) and permission bits, and is
// then renamed over it in one step. Only a plain file that the program may
// write to is replaced.
#pragma once

#include <string>
#include <string_view>

namespace drawmate {

class FileReplacement {
 public:
  // Creates the temporary file. A name that leads to anything but a plain
  // file fails with "Path/File access error", a file the program may not
  // write to with "Permission denied", any other refusal with the code of
  // the error; nothing is created then.
  explicit FileReplacement(const std::string& path);
  // An uncommitted replacement is abandoned: the old file is never touched.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Writes content and puts it in place. On a failure the temporary file is
  // removed, the old file is as it was, and the failure is thrown.
  void commit(std::string_view content);

 private:
  void takeOverOwnerAndMode();
  [[noreturn]] void abandonAndFail(int error);
  void abandon();

  std::string target_;
  std::string folder_;
  std::string temporary_;
  int descriptor_ = -1;
};

}  // namespace drawmate
