// A service that a test starts for itself (cupsd, a D-Bus bus, the printer
// simulator): spawned without a shell, its output in a log file, stopped
// by its process id when the object goes, with SIGTERM and then SIGKILL.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace drawmate::e2e {

class ServiceProcess {
 public:
  ServiceProcess() = default;
  ~ServiceProcess() { stop(); }
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  // Starts the program (a full path) with these arguments and "NAME=value"
  // additions to the environment; false when it could not be spawned.
  bool start(const std::vector<std::string>& arguments, const std::string& logPath,
             const std::vector<std::string>& environment = {});
  // Whether it is still running.
  bool running();
  pid_t pid() const { return pid_; }
  void stop();

 private:
  pid_t pid_ = -1;
};

}  // namespace drawmate::e2e
