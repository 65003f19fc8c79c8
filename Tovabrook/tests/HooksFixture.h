#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "FileText.h"
#include "ModelFixture.h"

// A model whose installers work on real agent folders in the temporary home, with a hook helper
// to copy; `codexFolder` makes ~/.codex.
struct HooksFixture {
  explicit HooksFixture(nlohmann::json stored = nlohmann::json::object(), bool codexFolder = true)
      : base(std::move(stored)) {
    const auto helper = base.dir.path() / "bin/corvel-hook";
    std::filesystem::create_directories(helper.parent_path());
    writeFile(helper, "#!/bin/sh\n");
    std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
    base.helper = helper;
    if (codexFolder) std::filesystem::create_directories(codexDir());
  }

  AppModel& model() { return base.model(); }
  std::filesystem::path codexDir() const { return base.home() / ".codex"; }
  std::filesystem::path claudeSettings() const { return base.home() / ".claude/settings.json"; }

  ModelFixture base;
};

// Sets an environment variable for as long as it lives, then puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};
