#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Files/FileSystem.h"
#include "Settings/AppSettings.h"
#include "TempDir.h"

// Settings over an in-memory domain holding `stored`, with the login item in a temporary
// folder, "/home/u" as the home and a Dock whose direction the test sets.
struct SettingsFixture {
  explicit SettingsFixture(nlohmann::json stored = nlohmann::json::object())
      : settings(std::make_unique<AppSettings>(
            SettingsDomain::inMemory(std::move(stored)),
            LoginItem(FileSystem::system(), LoginItem::entryPathIn(temp.path().string()),
                      "/usr/bin/tovabrook"),
            "/home/u", [this] {
              ++dockQuestions;
              return dock;
            })) {}

  std::optional<nlohmann::json> stored(std::string_view key) {
    return settings->defaults().object(key);
  }

  TempDir temp;
  StripDirection dock = StripDirection::horizontal;
  int dockQuestions = 0;
  std::unique_ptr<AppSettings> settings;
};
