// Which arguments start the full-screen program rather than a command:
// none, or only the folder to start it in. The full-screen program answers
// that itself, without the command line, which is a program of its own; so
// this reads the arguments exactly as the command line does (a test holds
// the two together), or a spelling that worked before would now fail.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drawmate {

// The folder to start the full-screen program in ("" for the current one)
// when `arguments` (the program's name left out) name no more than that:
// -C DIR or -CDIR, either one followed by "--" or not, or "--" alone. An
// empty DIR is the current folder, as on the command line. Nothing when the
// arguments are the command line's.
std::optional<std::string> screenFolder(const std::vector<std::string>& arguments);

}  // namespace drawmate
