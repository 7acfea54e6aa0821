// What a job's state, as the print service reports it, says of the
// printout: still on its way, handed on, or refused. CUPS marks a job
// whose document the printer refused as completed all the same, and the
// only trace is then the message that its backend left in the job; so a
// completed job that carries one is a refused job.
#pragma once

#include <optional>
#include <string>

#include "platform/print_job.h"

namespace drawmate {

struct JobStatus {
  int state = 0;               // job-state: 3 pending ... 9 completed
  std::string reasons;         // job-state-reasons, joined by commas
  std::string printerMessage;  // job-printer-state-message
};

struct JobVerdict {
  // False while the job is still on its way to the printer.
  bool settled = false;
  // What refused it, when it was refused.
  std::optional<PrintRefusal> refusal;
};

JobVerdict judgeJob(const JobStatus& status);

}  // namespace drawmate
