// What a job's state says of the printout, one row per state the print
// service reports: on its way, handed on, or refused with the code and
// reason the player is told.
#include "platform/job_verdict.h"

#include <gtest/gtest.h>

namespace drawmate {
namespace {

struct VerdictCase {
  JobStatus status;
  bool settled;
  std::optional<FailureCode> code;
  const char* reason;
};

TEST(JobVerdict, EachStateOfAJobSaysWhetherThePrintoutWentOnPrintedOrWasRefused) {
  const VerdictCase cases[] = {
      {{3, "none", ""}, false, std::nullopt, ""},
      {{5, "job-printing", ""}, false, std::nullopt, ""},
      // Waiting whole on a stopped printer is as good as sent.
      {{3, "printer-stopped", ""}, true, std::nullopt, ""},
      {{9, "job-completed-successfully", ""}, true, std::nullopt, ""},
      // How CUPS leaves a job whose document the printer refused.
      {{9, "processing-to-stop-point", "Unable to add document to print job."},
       true,
       FailureCode::DeviceFault,
       "the printer refused the document format"},
      {{5, "job-printing,document-format-error", ""},
       true,
       FailureCode::DeviceFault,
       "the printer refused the document format"},
      {{4, "job-data-insufficient", ""},
       true,
       FailureCode::DeviceFault,
       "the printer did not get the whole document"},
      {{9, "document-unprintable-error", ""},
       true,
       FailureCode::DeviceFault,
       "the printer could not print the document"},
      {{8, "job-aborted-by-system", ""},
       true,
       FailureCode::DeviceIoError,
       "the print service aborted the job"},
      {{7, "job-canceled-by-user", ""},
       true,
       FailureCode::DeviceIoError,
       "the job was cancelled in the print service"},
      {{6, "none", ""}, true, FailureCode::DeviceFault, "the printer stopped the job"},
      // A keyword is matched whole, never by a part of another.
      {{5, "not-document-format-error-really", ""}, false, std::nullopt, ""},
  };
  for (const VerdictCase& c : cases) {
    const JobVerdict verdict = judgeJob(c.status);
    SCOPED_TRACE(std::to_string(c.status.state) + " " + c.status.reasons);
    EXPECT_EQ(verdict.settled, c.settled);
    ASSERT_EQ(verdict.refusal.has_value(), c.code.has_value());
    if (!verdict.refusal) continue;
    EXPECT_EQ(verdict.refusal->code, *c.code);
    EXPECT_EQ(verdict.refusal->reason, c.reason);
  }
}

}  // namespace
}  // namespace drawmate
