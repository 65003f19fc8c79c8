#pragma once

#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "Files/FileSystem.h"
#include "Hooks/HookInstallerError.h"

// The bytes of a settings file at one moment, or none when it could not be read (a missing
// file included). What an attempt plans from and what its write expects to find unchanged.
struct SettingsSnapshot {
  std::optional<std::string> bytes;
  // The errno of the failed read when there are no bytes.
  int readError = 0;

  static SettingsSnapshot take(FileSystem& files, const std::string& resolvedPath);

  // The root object these bytes hold; an empty object for a missing file.
  std::variant<nlohmann::json, HookInstallerError> root() const;
};
