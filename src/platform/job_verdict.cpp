// The reasons that name a refused document are looked for as whole
// keywords, so that "job-completed-with-errors" and the like are read for
// what they say and not by a part of their name.
#include "platform/job_verdict.h"

#include <array>
#include <string_view>
#include <utility>

namespace drawmate {
namespace {

constexpr int kPending = 3;
constexpr int kProcessingStopped = 6;
constexpr int kCanceled = 7;
constexpr int kAborted = 8;
constexpr int kCompleted = 9;

constexpr std::string_view kFormatRefused = "the printer refused the document format";

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kRefusingReasons{{
    {"document-format-error", kFormatRefused},
    {"document-unprintable-error", "the printer could not print the document"},
    {"job-data-insufficient", "the printer did not get the whole document"},
    {"document-access-error", "the printer could not read the document"},
}};

bool hasReason(std::string_view reasons, std::string_view wanted) {
  while (!reasons.empty()) {
    const std::size_t comma = reasons.find(',');
    if (reasons.substr(0, comma) == wanted) return true;
    if (comma == std::string_view::npos) break;
    reasons.remove_prefix(comma + 1);
  }
  return false;
}

JobVerdict refused(FailureCode code, std::string_view reason) {
  return JobVerdict{true, PrintRefusal{code, std::string(reason)}};
}

}  // namespace

JobVerdict judgeJob(const JobStatus& status) {
  for (const auto& [reason, words] : kRefusingReasons)
    if (hasReason(status.reasons, reason)) return refused(FailureCode::DeviceFault, words);
  switch (status.state) {
    case kCompleted:
      if (!status.printerMessage.empty()) return refused(FailureCode::DeviceFault, kFormatRefused);
      return JobVerdict{true, std::nullopt};
    case kAborted:
      return refused(FailureCode::DeviceIoError, "the print service aborted the job");
    case kCanceled:
      return refused(FailureCode::DeviceIoError, "the job was cancelled in the print service");
    case kProcessingStopped:
      return refused(FailureCode::DeviceFault, "the printer stopped the job");
    case kPending:
      // Queued on a stopped printer, the job waits whole for it to go on:
      // sent, as to a printer that is busy.
      return JobVerdict{hasReason(status.reasons, "printer-stopped"), std::nullopt};
    default:
      return JobVerdict{};
  }
}

}  // namespace drawmate
