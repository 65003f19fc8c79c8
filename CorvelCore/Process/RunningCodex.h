#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A running process whose executable is named exactly "codex", as one look at the process
// table saw it.
struct RunningCodex {
  std::int32_t pid = 0;
  std::optional<double> start{};  // seconds since 1970, as ProcessProbing::startTime gives it
  std::optional<std::string> cwd{};
  bool hasTerminal = false;   // it has a controlling terminal
  bool sharedServer = false;  // Codex's shared app server
  bool operator==(const RunningCodex&) const = default;
};
