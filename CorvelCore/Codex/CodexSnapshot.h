#pragma once

#include <utility>
#include <vector>

#include "Codex/CodexThread.h"

// One read of Codex's thread database.
struct CodexSnapshot {
  enum class Kind {
    threads,    // the query ran to its end
    missing,    // the database file does not exist
    unreadable  // it exists but could not be opened or queried, or lacks a needed column
  };

  Kind kind = Kind::missing;
  std::vector<CodexThread> threads{};  // newest first; empty unless `threads`

  static CodexSnapshot of(std::vector<CodexThread> threads) {
    return {Kind::threads, std::move(threads)};
  }
  static CodexSnapshot missing() { return {Kind::missing, {}}; }
  static CodexSnapshot unreadable() { return {Kind::unreadable, {}}; }

  bool operator==(const CodexSnapshot&) const = default;
};
