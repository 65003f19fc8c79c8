#pragma once

#include <filesystem>
#include <functional>

#include "Environment/CorvelEnvironment.h"

// An environment whose every folder lies inside `root`, with no probe or runner: enough for the
// parts of the store that read files only.
inline CorvelEnvironment storeEnvironment(const std::filesystem::path& root,
                                          std::function<Instant()> clock) {
  CorvelEnvironment env(root / "claude/sessions", root / "claude/jobs", root / "support",
                        std::nullopt, nullptr, nullptr, std::move(clock), 2, 30, 2, 5);
  env.home = "/home/kim";
  return env;
}
