#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Commands/CommandRunning.h"

// The sample model's command runner: it runs nothing and finds nothing.
class NoRunner final : public CommandRunning {
 public:
  // Its one answer to every run, with no message of its own.
  static ProcessRunnerError refused() { return {}; }

  CommandResult run(const std::vector<std::string>&, const std::string&) override {
    return refused();
  }
  CommandResult run(const std::vector<std::string>&, const std::string&, double) override {
    return refused();
  }
  std::optional<std::string> lookup() override { return std::nullopt; }
};
