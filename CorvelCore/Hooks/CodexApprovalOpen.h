#pragma once

#include <optional>
#include <string>

// How to bring up Codex so that the user can approve the app's hooks: the desktop app's settings
// link, a terminal running the `codex` command, or no way at all.
struct CodexApprovalOpen {
  enum class Kind { url, terminal, none };

  Kind kind = Kind::none;
  // The link for `url`, the shell command line for `terminal`.
  std::string value;

  static CodexApprovalOpen plan(bool appInstalled, const std::optional<std::string>& codexCommand);

  bool operator==(const CodexApprovalOpen&) const = default;
};
