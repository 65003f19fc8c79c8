#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "FileText.h"
#include "Hooks/CodexHookHash.h"
#include "Hooks/CodexHookTrust.h"
#include "Model/AppModel.h"

// Codex's trust table, in its config.toml, that approves the first `count` of the app's handlers
// as they stand now in the hooks file at `hooksPath`.
inline std::string trustingFirst(AppModel& model, const std::filesystem::path& hooksPath,
                                 std::size_t count) {
  const auto root = nlohmann::json::parse(readFile(hooksPath));
  const auto positions = std::get<HookPositions>(model.codexHooks().ourGroupPositions());
  std::string config;
  for (const auto& [event, at] : positions) {
    if (count == 0) break;
    const auto key = CodexHookTrust::key(hooksPath.string(), event, at.group, at.handler);
    if (!key) continue;
    config += "[hooks.state.'" + *key + "']\ntrusted_hash = \"" +
              CodexHookHash::of(root, event, at).value_or("") + "\"\n";
    --count;
  }
  return config;
}
