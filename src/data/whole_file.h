// Reading a small file whole, by the rules the data file is read by: only a
// plain file is read (a folder, a device, a pipe or a link to one is
// refused with "Path/File access error"), and the operating system's
// refusals become the failure codes of the file channel.
#pragma once

#include <optional>
#include <string>

namespace drawmate {

// The bytes of the file, or nothing when there is no such file.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace drawmate
