#pragma once

#include <optional>
#include <string>
#include <vector>

// Runs one program to its end and collects what it wrote. Blocking: call it from a worker
// thread. One loop reads the output while the child runs and keeps the time-out itself.
namespace Subprocess {

// Where the child's standard error goes.
enum class StandardError { capture, discard };

struct Request {
  std::string executable;
  std::vector<std::string> arguments;  // after argv[0], which is the executable
  // "KEY=value" entries; none inherits this process's environment.
  std::optional<std::vector<std::string>> environment;
  std::optional<std::string> folder;  // none inherits this process's working folder
  StandardError standardError = StandardError::capture;
  // The child's standard streams are a pseudo-terminal instead of pipes and the null device;
  // everything it writes arrives as `out`.
  bool pseudoTerminal = false;
  // Seconds until SIGTERM, then `killDelay` more until SIGKILL.
  double timeout = 0;
  // Seconds to go on reading after the exit, before the final non-blocking drain.
  double settle = 0;
};

struct Result {
  // The system's description of why the child could not be started; then nothing else is set.
  std::optional<std::string> startFailure;
  bool timedOut = false;  // SIGTERM was sent
  // The exit status, or the number of the signal that ended the child.
  int status = 0;
  std::string out;
  std::string err;
};

inline constexpr double killDelay = 1.0;
inline constexpr std::size_t chunkSize = 65536;

// Returns only after the child has ended, also when it timed out.
Result run(const Request& request);

// The output of the executable run with the arguments, standard input and error the null
// device, in this process's environment and folder, when it exits with status 0 within
// `timeout` seconds; none otherwise.
std::optional<std::string> output(const std::string& executable,
                                  const std::vector<std::string>& arguments, double timeout);

}  // namespace Subprocess
