// A fresh, empty folder of its own for a test or a benchmark run, removed
// with everything in it when the object goes. It needs no test framework,
// so that the benchmark, the end-to-end tests and the unit tests all make
// their temporary folders the same way.
#pragma once

#include <filesystem>
#include <string>

namespace drawmate::testing {

class ScratchFolder {
 public:
  // The folder's name starts with the prefix; it lies under the parent.
  explicit ScratchFolder(
      const std::string& prefix = "drawmate",
      const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of something inside the folder, as text for a command line.
  std::string inside(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace drawmate::testing
