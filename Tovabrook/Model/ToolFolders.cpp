/*
 * Works out the tools' folders by joining paths, touching the disk only through `exists`.
 */
#include "Model/ToolFolders.h"

#include <filesystem>

ToolFolders ToolFolders::of(const CorvelEnvironment& env, const std::string& appFolder,
                            const Exists& exists) {
  const std::filesystem::path home(env.home);
  const auto claudeSettings = env.claudeSettingsURL.value_or(home / ".claude" / "settings.json");
  const auto codexDir = env.codexDir.value_or(home / ".codex");
  std::optional<std::string> helper;
  // A helper named by the environment is taken without a look at the disk. An empty `appFolder` is
  // skipped, since the path would otherwise be relative to the working directory.
  if (env.hookHelperURL)
    helper = env.hookHelperURL->string();
  else if (const auto beside = std::filesystem::path(appFolder) / "corvel-hook";
           !appFolder.empty() && exists(beside.string()))
    helper = beside.string();
  return {claudeSettings.string(), claudeSettings.parent_path().string(), codexDir.string(),
          codexDir.parent_path().string(), helper};
}
