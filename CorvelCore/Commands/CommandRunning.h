#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A finished run: the exit status and the text the caller judges it by.
struct CommandOutput {
  std::int32_t status = 0;
  std::string text;
  bool operator==(const CommandOutput&) const = default;
};

// Why a run gave no exit status, with the message to show the user.
struct ProcessRunnerError {
  std::string message;
  bool timedOut = false;
  bool operator==(const ProcessRunnerError&) const = default;
};

using CommandResult = std::variant<CommandOutput, ProcessRunnerError>;

// Runs the `claude` command. Runs block until the command has ended: call them from a worker
// thread, never from the UI thread.
class CommandRunning {
 public:
  virtual ~CommandRunning() = default;

  virtual CommandResult run(const std::vector<std::string>& arguments, const std::string& cwd) = 0;
  // The same within `timeout` seconds; by default the time-out is not applied.
  virtual CommandResult run(const std::vector<std::string>& arguments, const std::string& cwd,
                            double timeout) {
    (void)timeout;
    return run(arguments, cwd);
  }
  // How the command was found, for the action log; none by default.
  virtual std::optional<std::string> lookup() { return std::nullopt; }
};
