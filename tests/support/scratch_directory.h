// A fresh, empty directory that is the current directory for the lifetime
// of the object, since the program keeps its files in the current
// directory. It is removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "scratch_folder.h"

namespace drawmate::testing {

class ScratchDirectory {
 public:
  ScratchDirectory();
  // Under another folder than the system's temporary one.
  explicit ScratchDirectory(const std::filesystem::path& parent);
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  std::filesystem::path previous_;
  ScratchFolder folder_;
};

// A folder in memory (a tmpfs) where the machine has one, else the system's
// temporary folder: for tests that make hundreds of changes, whose syncs
// cost nothing there.
std::filesystem::path fastTemporaryFolder();

void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string readFile(const std::filesystem::path& path);

}  // namespace drawmate::testing
