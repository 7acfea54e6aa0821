// Scratch folders made with mkdtemp, so that two runs at once never share one.
#include "scratch_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace drawmate::testing {

ScratchFolder::ScratchFolder(const std::string& prefix, const std::filesystem::path& parent) {
  std::string pattern = (parent / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(),
                            "cannot make a folder in " + parent.string());
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace drawmate::testing
