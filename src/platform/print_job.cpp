// The destination's state as the print service reports it, and the job's
// exchange: create it, send its one document, close it.
#include "platform/print_job.h"

#include <array>
#include <string_view>

#include "platform/cups_library.h"

namespace drawmate {
namespace {

constexpr const char* kJobTitle = "DrawMate";
constexpr const char* kDocumentName = "printout";
constexpr std::string_view kStoppedState = "5";

// The state reasons that say the paper ran out or is not there; a reason
// may carry a severity suffix (media-empty-error).
constexpr std::array<std::string_view, 2> kNoPaperReasons{"media-empty", "media-needed"};

std::string_view optionOf(const CupsLibrary& cups, const cups_dest_t& destination,
                          const char* name) {
  const char* value = cups.getOption(name, destination.num_options, destination.options);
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

std::optional<FailureCode> conditionOf(const CupsLibrary& cups, const cups_dest_t& destination) {
  if (optionOf(cups, destination, "printer-is-accepting-jobs") == "false")
    return FailureCode::DeviceUnavailable;
  if (optionOf(cups, destination, "printer-state") != kStoppedState) return std::nullopt;
  return namesNoPaper(optionOf(cups, destination, "printer-state-reasons"))
             ? FailureCode::OutOfPaper
             : FailureCode::DeviceFault;
}

bool sendDocument(const CupsLibrary& cups, const char* destination, int job,
                  const std::string& bytes) {
  if (cups.startDocument(CUPS_HTTP_DEFAULT, destination, job, kDocumentName, CUPS_FORMAT_RAW, 1) !=
      HTTP_STATUS_CONTINUE)
    return false;
  const bool written =
      cups.writeRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
  // The document is closed either way, or the connection stays mid-request.
  const bool finished = cups.finishDocument(CUPS_HTTP_DEFAULT, destination) == IPP_STATUS_OK;
  return written && finished;
}

std::optional<FailureCode> submit(const CupsLibrary& cups, const cups_dest_t& destination,
                                  const std::string& bytes) {
  const int job = cups.createJob(CUPS_HTTP_DEFAULT, destination.name, kJobTitle, 0, nullptr);
  if (job == 0) return FailureCode::DeviceIoError;
  if (sendDocument(cups, destination.name, job, bytes)) return std::nullopt;
  // Half a job must not print later.
  cups.cancelJob(CUPS_HTTP_DEFAULT, destination.name, job, 0);
  return FailureCode::DeviceIoError;
}

}  // namespace

std::optional<FailureCode> sendPrintJob(const CupsLibrary& cups, const std::string& bytes) {
  cups_dest_t* destination = cups.getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (destination == nullptr) return FailureCode::DeviceUnavailable;
  std::optional<FailureCode> refused = conditionOf(cups, *destination);
  if (!refused) refused = submit(cups, *destination, bytes);
  cups.freeDests(1, destination);
  return refused;
}

}  // namespace drawmate
