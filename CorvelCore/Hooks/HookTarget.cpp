#include "Hooks/HookTarget.h"

#include "Files/Files.h"
#include "SupportFolder.h"

const std::vector<std::string>& HookTarget::claudeEvents() {
  static const std::vector<std::string> events = {
      "SessionStart",     "SessionEnd",       "Stop", "StopFailure", "Notification",
      "UserPromptSubmit", "PermissionRequest"};
  return events;
}

const std::vector<std::string>& HookTarget::codexEvents() {
  static const std::vector<std::string> events = {
      "SessionStart", "SessionEnd",  "UserPromptSubmit", "PermissionRequest",
      "Stop",         "PostToolUse", "Interrupt"};
  return events;
}

const std::string& HookTarget::claudeCommand() {
  static const std::string command =
      "\"$HOME" + std::string(SupportFolder::relativePath) + "/corvel-hook\"";
  return command;
}

HookTarget HookTarget::claude(std::string settingsURL) {
  return {std::move(settingsURL), claudeEvents(),    claudeCommand(),
          "settings.json.backup", {{"matcher", ""}}, true};
}

HookTarget HookTarget::codex(std::string hooksURL, std::string_view supportDir) {
  const std::string helper = Files::childPath(supportDir, "corvel-hook");
  return {std::move(hooksURL),
          codexEvents(),
          "\"" + shellEscapedForDoubleQuotes(helper) + "\" codex",
          "codex-hooks.json.backup",
          {},
          false};
}

std::string HookTarget::shellEscapedForDoubleQuotes(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '"' || c == '$' || c == '\\' || c == '`') escaped += '\\';
    escaped += c;
  }
  return escaped;
}
