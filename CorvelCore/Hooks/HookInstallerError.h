#pragma once

#include <string>
#include <variant>

#include "Files/FileError.h"

// Why the installer refused an agent's settings file, or could not find the helper to install.
struct HookInstallerError {
  enum class Kind { unreadableSettings, missingHookScript };

  Kind kind = Kind::unreadableSettings;
  // Why the settings file cannot be used; empty for `missingHookScript`.
  std::string detail;

  static HookInstallerError unreadableSettings(std::string detail) {
    return {Kind::unreadableSettings, std::move(detail)};
  }
  static HookInstallerError missingHookScript() { return {Kind::missingHookScript, {}}; }

  bool operator==(const HookInstallerError&) const = default;
};

// What an installer operation failed with: one of its own errors, or the file system's.
using HookFailure = std::variant<HookInstallerError, FileError>;
