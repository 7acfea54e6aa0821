// File names are matched without regard to case, as the program has always
// named its files ("DRAWMATE.DAT" and "drawmate.dat" are one file). Only the
// last part of a name is matched; a folder part is taken as it stands.
#pragma once

#include <string>

namespace drawmate {

// The name of the existing file that name means: of the entries whose names
// differ from it only in the case of a-z (itself included), the first in byte
// order, whichever spelling was asked for. With no such entry the name
// comes back as given, so a file that is created gets the program's own
// spelling. A folder part that does not exist fails with "Path not found".
std::string resolveFileName(const std::string& name);

}  // namespace drawmate
