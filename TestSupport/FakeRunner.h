/*
 * Replaces the real command runner in tests: both `run` overloads build a `Call`, and `record`
 * stores it before asking `respond` for the result.
 */
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Commands/CommandRunning.h"

// Answers every run of the `claude` command with `respond` and records it; safe to share with
// background work.
class FakeRunner : public CommandRunning {
 public:
  struct Call {
    std::vector<std::string> arguments;
    std::string cwd;
    std::optional<double> timeout;
    bool operator==(const Call&) const = default;
  };

  // Set this before other threads start running commands, since `record` reads it outside the
  // lock.
  std::function<CommandResult(const Call&)> respond = [](const Call&) {
    return CommandOutput{0, ""};
  };
  // What `lookup` tells.
  std::optional<std::string> found;

  CommandResult run(const std::vector<std::string>& arguments, const std::string& cwd) override {
    // No timeout is recorded as nothing, which keeps this overload apart from a run given 0
    // seconds.
    return record({arguments, cwd, std::nullopt});
  }
  CommandResult run(const std::vector<std::string>& arguments, const std::string& cwd,
                    double timeout) override {
    return record({arguments, cwd, timeout});
  }
  std::optional<std::string> lookup() override { return found; }

  std::vector<Call> calls() {
    std::lock_guard guard(lock_);
    return calls_;
  }

 private:
  CommandResult record(const Call& call) {
    {
      // The lock ends with this block, so `respond` may call `calls()` without deadlock and sees
      // its own call listed.
      std::lock_guard guard(lock_);
      calls_.push_back(call);
    }
    return respond(call);
  }

  std::mutex lock_;
  std::vector<Call> calls_;
};
