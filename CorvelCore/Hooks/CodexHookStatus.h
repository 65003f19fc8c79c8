#pragma once

#include <optional>

// Where the app's Codex hooks stand: off (not installed), working (Codex runs them), or waiting
// until the user approves them inside Codex.
struct CodexHookStatus {
  enum class Kind { waitingForApproval, off, working };

  Kind kind = Kind::off;
  // Only for `waitingForApproval`: handlers approved so far, and in all.
  int approved = 0;
  int total = 0;

  static CodexHookStatus off() { return {Kind::off, 0, 0}; }
  static CodexHookStatus working() { return {Kind::working, 0, 0}; }
  static CodexHookStatus waitingForApproval(int approved, int total) {
    return {Kind::waitingForApproval, approved, total};
  }

  // An event heard since the install proves the hooks run, whatever the count says, unless some
  // but not all handlers are known to be approved.
  static CodexHookStatus derive(bool installed, std::optional<int> approved, int total,
                                bool sawEvent);

  bool operator==(const CodexHookStatus&) const = default;
};
