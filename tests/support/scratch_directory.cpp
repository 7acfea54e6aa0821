// Scratch directories and whole-file helpers.
#include "scratch_directory.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace drawmate::testing {

ScratchDirectory::ScratchDirectory() : ScratchDirectory(std::filesystem::temp_directory_path()) {}

ScratchDirectory::ScratchDirectory(const std::filesystem::path& parent)
    : previous_(std::filesystem::current_path()), folder_("drawmate", parent) {
  std::filesystem::current_path(folder_.path());
}

ScratchDirectory::~ScratchDirectory() {
  std::filesystem::current_path(previous_);
}

std::filesystem::path fastTemporaryFolder() {
  const std::filesystem::path memory = "/dev/shm";
  return std::filesystem::is_directory(memory) && access(memory.c_str(), W_OK) == 0
             ? memory
             : std::filesystem::temp_directory_path();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace drawmate::testing
