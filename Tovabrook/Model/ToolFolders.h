#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Environment/CorvelEnvironment.h"

// Where the agents keep the files the app's hooks go into, and the hook helper those hooks run.
struct ToolFolders {
  using Exists = std::function<bool(const std::string&)>;

  std::string claudeSettings;  // Claude Code's settings file
  std::string claudeDir;       // the folder that holds it
  std::string codexDir;
  std::string
      toolHome;  // the folder above the Codex folder, where the tools' folders are looked for
  std::optional<std::string> helper;

  // The environment's choices, else the agents' folders in its home; the environment's helper,
  // else `corvel-hook` in `appFolder` (where the build puts it) when that file exists, else none.
  static ToolFolders of(const CorvelEnvironment& env, const std::string& appFolder,
                        const Exists& exists);

  bool operator==(const ToolFolders&) const = default;
};
