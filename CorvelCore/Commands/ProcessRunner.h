#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Commands/CommandLocator.h"
#include "Commands/CommandRunning.h"

// Runs `claude` as a child process: no standard input, both output streams captured, the
// user's login PATH, a time-out (SIGTERM, then SIGKILL a second later).
class ProcessRunner : public CommandRunning {
 public:
  // A given locator is kept. Without one, a runner with a fixed executable has none, and any
  // other runner uses the shared locator.
  ProcessRunner(std::optional<std::string> executable, double timeout,
                std::shared_ptr<CommandLocator> locator = nullptr);

  using CommandRunning::run;
  CommandResult run(const std::vector<std::string>& arguments, const std::string& cwd) override;
  CommandResult run(const std::vector<std::string>& arguments, const std::string& cwd,
                    double timeout) override;
  // "override" for a fixed executable; else "found" or "fallback" once the lookup is done.
  std::optional<std::string> lookup() override;

  const std::optional<std::string>& executable() const { return executable_; }
  double timeout() const { return timeout_; }
  const std::shared_ptr<CommandLocator>& locator() const { return locator_; }

  // The process's one locator, made on first use, whose lookup asks the login shell.
  static const std::shared_ptr<CommandLocator>& sharedLocator();
  // Starts the shared lookup and returns at once.
  static void warmLookup();
  // These wait for the shared lookup: call them from a worker thread.
  static bool claudeOnPATH();
  static std::optional<std::string> loginPATH();

  // A first argument that makes `claude` run inside a pseudo-terminal.
  static constexpr std::string_view desktopFlag = "--desktop";
  // How long output is still read after the child's exit.
  static constexpr double settle = 0.150;

  // The environment with PATH replaced (or added) when the login PATH is present and not empty.
  static std::vector<std::string> childEnvironment(std::vector<std::string> environment,
                                                   const std::optional<std::string>& loginPATH);

 private:
  std::optional<std::string> executable_;
  double timeout_;
  std::shared_ptr<CommandLocator> locator_;
};
