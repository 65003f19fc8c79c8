#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "Files/FileSystem.h"
#include "Hooks/AddedMembers.h"
#include "Hooks/HookChange.h"
#include "Hooks/HookInstallerError.h"
#include "Hooks/HookLocations.h"
#include "Hooks/HookPosition.h"
#include "Hooks/HookTarget.h"
#include "Hooks/SettingsSnapshot.h"
#include "Hooks/SettingsWrite.h"

// Adds the app's hook entries to one agent's settings file and takes them out again, copies the
// helper the entries run into the support folder, and answers what the file holds now. It takes
// no lock: concurrent editors are detected, and each change is redone from a fresh read at most
// five times. Operations give nothing on success, else what failed.
class HookInstaller {
 public:
  // For Claude Code's settings file.
  HookInstaller(std::string settingsURL, std::string supportDir,
                std::optional<std::string> helperURL, FileSystem& files = FileSystem::system());
  HookInstaller(HookTarget target, std::string supportDir, std::optional<std::string> helperURL,
                FileSystem& files = FileSystem::system());

  const HookTarget& target() const { return target_; }

  // Runs just before each write's final change check.
  std::function<void()> beforeSwap;

  std::variant<nlohmann::json, HookInstallerError> loadRoot() const;
  // What install would change; writes nothing.
  std::variant<HookChange, HookInstallerError> preview() const;
  // A file that cannot be read answers false, false and true.
  bool needsMigration() const;
  bool isInstalled() const;
  bool hasOurEntries() const;
  std::variant<HookPositions, HookInstallerError> ourGroupPositions() const;

  std::optional<HookFailure> install();
  // Unless `keepSharedFiles`, deletes the files the helper shares once this file no longer
  // holds any of the app's entries.
  std::optional<HookFailure> uninstall(bool keepSharedFiles);
  // Rewrites the older hook.sh commands (Claude Code only).
  std::optional<HookFailure> migrate();
  // Recopies a helper copy that differs from the shipped one, or a missing one while this file
  // holds the app's entries. Never fails.
  void refreshHelper();

 private:
  std::string resolvedSettingsPath() const;
  SettingsWrite::Result write(const nlohmann::json& root, const SettingsSnapshot& expecting);
  SettingsWrite::Result removeOurs(const SettingsSnapshot& snapshot, const AddedMembers& added);
  AddedMembers recordedAdditions() const;
  std::optional<HookFailure> recordAdditions(const AddedMembers& added);
  std::optional<HookFailure> attempts(
      const std::function<SettingsWrite::Result(const SettingsSnapshot&)>& attempt);
  std::optional<std::string> sourceHelper() const;
  std::optional<HookFailure> writeHelper();
  std::optional<HookFailure> replaceLegacyScript();
  void removeHookData();

  HookTarget target_;
  std::optional<std::string> helperURL_;
  HookLocations locations_;
  FileSystem* files_;
};
