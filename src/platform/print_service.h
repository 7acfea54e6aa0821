// Printouts to the system's print service, never holding the program for
// much longer than the service's time limit. libcups can wait a minute or
// more on a service that takes the connection and never answers, and its
// own time-outs do not cover every step; so the whole exchange runs in a
// child process, and the program stops waiting for it at the deadline.
// The caller loads libcups before the first child is made, so that it is
// loaded once for the program and each child inherits it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "console/failure.h"
#include "platform/cups_library.h"

namespace drawmate {

inline constexpr std::chrono::seconds kPrintServiceTimeLimit{10};

// Nothing when the printout was taken as one job; otherwise the code of
// the condition that refused it (DeviceTimeout when the service did not
// answer in time). No libcups (nullptr) is no print service:
// DeviceUnavailable.
std::optional<FailureCode> submitPrintout(const CupsLibrary* cups, const std::string& bytes);

}  // namespace drawmate
