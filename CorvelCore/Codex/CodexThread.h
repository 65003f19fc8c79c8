#pragma once

#include <optional>
#include <string>

#include "Codex/CodexSurface.h"
#include "Time/Instant.h"

// One row of Codex's threads table.
struct CodexThread {
  std::string id{};                   // Codex's own session id; the record's id is codexKey(id)
  std::optional<std::string> name{};  // the name, else the title; absent when both are blank
  std::string cwd{};
  CodexSurface surface = CodexSurface::terminal;
  Instant updatedAt{};
  std::optional<std::string> rolloutPath{};

  bool operator==(const CodexThread&) const = default;
};
