#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// One agent's hook settings file as the installer sees it: where it is, the events the app
// registers for, the command its handler runs and how the app's entries are told apart.
struct HookTarget {
  std::string fileURL;
  std::vector<std::string> events;
  // The exact command text of the app's handler.
  std::string command;
  // The one-time backup of the agent's file, kept in the support folder.
  std::string backupName;
  // Members every group the app adds carries besides "hooks".
  std::map<std::string, std::string> groupTemplate;
  // Entries of the older hook.sh script are recognised and rewritten.
  bool migratesLegacy = false;

  bool operator==(const HookTarget&) const = default;

  static const std::vector<std::string>& claudeEvents();
  static const std::vector<std::string>& codexEvents();
  // Claude Code's command: the helper through a literal $HOME, for the agent's shell to expand.
  static const std::string& claudeCommand();

  static HookTarget claude(std::string settingsURL);
  // Codex's command carries the helper's absolute path and the argument "codex".
  static HookTarget codex(std::string hooksURL, std::string_view supportDir);

  // A backslash before every ", $, \ and `, so that the text stays literal between double quotes.
  static std::string shellEscapedForDoubleQuotes(std::string_view text);
};
