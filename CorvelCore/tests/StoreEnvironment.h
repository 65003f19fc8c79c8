#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "Environment/CorvelEnvironment.h"
#include "FakeProcessProbe.h"

// An environment whose every folder lies inside `root`, with a probe that knows no running
// process and no runner: enough for the parts of the store that read files only.
inline CorvelEnvironment storeEnvironment(const std::filesystem::path& root,
                                          std::function<Instant()> clock) {
  CorvelEnvironment env(
      root / "claude/sessions", root / "claude/jobs", root / "support", std::nullopt,
      std::make_shared<FakeProcessProbe>(std::set<std::int32_t>{}, Instant::distantPast()), nullptr,
      std::move(clock), 2, 30, 2, 5);
  env.home = "/home/kim";
  return env;
}
