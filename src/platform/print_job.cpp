// The destination's state as the print service reports it, and the job's
// exchange: create it, send its one document, close it.
#include "platform/print_job.h"

#include <cups/cups.h>

#include <array>
#include <string_view>

namespace drawmate {
namespace {

constexpr const char* kJobTitle = "DrawMate";
constexpr const char* kDocumentName = "printout";
constexpr std::string_view kStoppedState = "5";

// The state reasons that say the paper ran out or is not there; a reason
// may carry a severity suffix (media-empty-error).
constexpr std::array<std::string_view, 2> kNoPaperReasons{"media-empty", "media-needed"};

std::string_view optionOf(const cups_dest_t& destination, const char* name) {
  const char* value = cupsGetOption(name, destination.num_options, destination.options);
  return value == nullptr ? std::string_view{} : std::string_view{value};
}

bool namesNoPaper(std::string_view reasons) {
  for (std::string_view reason : kNoPaperReasons) {
    for (std::size_t at = reasons.find(reason); at != std::string_view::npos;
         at = reasons.find(reason, at + 1)) {
      if (at == 0 || reasons[at - 1] == ',') return true;
    }
  }
  return false;
}

std::optional<FailureCode> conditionOf(const cups_dest_t& destination) {
  if (optionOf(destination, "printer-is-accepting-jobs") == "false")
    return FailureCode::DeviceUnavailable;
  if (optionOf(destination, "printer-state") != kStoppedState) return std::nullopt;
  return namesNoPaper(optionOf(destination, "printer-state-reasons")) ? FailureCode::OutOfPaper
                                                                     : FailureCode::DeviceFault;
}

bool sendDocument(const char* destination, int job, const std::string& bytes) {
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, destination, job, kDocumentName, CUPS_FORMAT_RAW, 1) !=
      HTTP_STATUS_CONTINUE)
    return false;
  const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) ==
                       HTTP_STATUS_CONTINUE;
  // The document is closed either way, or the connection stays mid-request.
  const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, destination) == IPP_STATUS_OK;
  return written && finished;
}

std::optional<FailureCode> submit(const cups_dest_t& destination, const std::string& bytes) {
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, destination.name, kJobTitle, 0, nullptr);
  if (job == 0) return FailureCode::DeviceIoError;
  if (sendDocument(destination.name, job, bytes)) return std::nullopt;
  // Half a job must not print later.
  cupsCancelJob2(CUPS_HTTP_DEFAULT, destination.name, job, 0);
  return FailureCode::DeviceIoError;
}

}  // namespace

std::optional<FailureCode> sendPrintJob(const std::string& bytes) {
  cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (destination == nullptr) return FailureCode::DeviceUnavailable;
  std::optional<FailureCode> refused = conditionOf(*destination);
  if (!refused) refused = submit(*destination, bytes);
  cupsFreeDests(1, destination);
  return refused;
}

}  // namespace drawmate
