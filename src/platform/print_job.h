// One printout as one raw job for the print service's default destination,
// through the libcups that the caller has loaded, as libcups finds it
// (CUPS_SERVER, PRINTER, LPDEST and lpoptions are libcups's own business).
// The destination's condition is checked before anything is submitted, so
// that a refused printout never prints later. This talks to the service
// without a time limit: print_service bounds it.
#pragma once

#include <optional>
#include <string>

#include "console/failure.h"
#include "platform/cups_library.h"

namespace drawmate {

// Nothing when the job was taken; otherwise the code of what stopped it.
std::optional<FailureCode> sendPrintJob(const CupsLibrary& cups, const std::string& bytes);

}  // namespace drawmate
