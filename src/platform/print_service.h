// Printouts to the system's print service, never holding the program for
// much longer than the service's time limit. libcups can wait a minute or
// more on a service that takes the connection and never answers, and its
// own time-outs do not cover every step; so the whole exchange runs in a
// child process, and the program stops waiting for it at the deadline.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "console/failure.h"

namespace drawmate {

inline constexpr std::chrono::seconds kPrintServiceTimeLimit{10};

// Nothing when the printout was taken as one job; otherwise the code of
// the condition that refused it (DeviceTimeout when the service did not
// answer in time).
std::optional<FailureCode> submitPrintout(const std::string& bytes);

}  // namespace drawmate
