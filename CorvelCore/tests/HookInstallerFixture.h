/*
 * Builds the folder layout the installer tests run in and gives them short ways to read the
 * results back. HookHome derives its paths from one temporary folder and hands out installers
 * bound to them; the free functions then inspect modes, inodes, leftover temporaries and the kind
 * of a failure.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "FileText.h"
#include "Hooks/HookInstaller.h"
#include "Hooks/HookSettings.h"
#include "TempDir.h"

// A throw-away home with Claude Code's and Codex's settings paths, the support folder and a small
// executable standing in for the shipped helper.
struct HookHome {
  // Has to stay the first member: the paths below are built from it in declaration order.
  TempDir temp;
  std::string home = temp / "home";
  std::string settings = home + "/.claude/settings.json";
  std::string codexHooks = home + "/.codex/hooks.json";
  std::string support = home + "/.local/share/Tovabrook";
  std::string shippedHelper = temp / "app/corvel-hook";

  // Creates just the helper's folder, so home, the settings folder and the support folder are
  // missing until a test or the installer makes them.
  HookHome() {
    std::filesystem::create_directories(temp.path() / "app");
    writeFile(shippedHelper, "#!/bin/sh\n# helper v2\n");
    ::chmod(shippedHelper.c_str(), 0755);
  }

  // Each call builds a new installer from the paths as they are now, so a test may reassign the
  // fields first.
  HookInstaller claude(FileSystem& files = FileSystem::system()) const {
    return HookInstaller(settings, support, shippedHelper, files);
  }
  HookInstaller codex(FileSystem& files = FileSystem::system()) const {
    return HookInstaller(HookTarget::codex(codexHooks, support), support, shippedHelper, files);
  }

  std::string inSupport(const std::string& name) const { return support + "/" + name; }
  // Does not follow links, so a link whose target is gone still counts as existing.
  bool exists(const std::string& path) const {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
  }
  void writeSettings(const std::string& text, mode_t mode = 0644) const {
    std::filesystem::create_directories(std::filesystem::path(settings).parent_path());
    writeFile(settings, text);
    ::chmod(settings.c_str(), mode);
  }
  void makeSupport() const {
    std::filesystem::create_directories(support);
    ::chmod(support.c_str(), 0700);
  }
};

// Gives 0 when stat fails, so a missing file fails a comparison with an expected mode.
inline mode_t modeOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 0;
  return status.st_mode & 07777;
}

inline ino_t inodeOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 0;
  return status.st_ino;
}

// Every file in the folder whose name holds the settings write's temporary marker.
inline std::vector<std::string> temporariesIn(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (entry.path().filename().string().find(".tovabrook-tmp-") != std::string::npos)
      found.push_back(entry.path().filename().string());
  return found;
}

// Invalid JSON gives a discarded value instead of an exception.
inline nlohmann::json parsedFile(const std::string& path) {
  return nlohmann::json::parse(readFile(path), nullptr, false);
}

inline bool succeeded(const std::optional<HookFailure>& failure) { return !failure; }

inline std::optional<HookInstallerError> installerError(const std::optional<HookFailure>& failure) {
  if (!failure) return std::nullopt;
  if (const auto* error = std::get_if<HookInstallerError>(&*failure)) return *error;
  return std::nullopt;
}

// Empty both on success and when the failure is of the other kind.
inline std::optional<FileError> fileError(const std::optional<HookFailure>& failure) {
  if (!failure) return std::nullopt;
  if (const auto* error = std::get_if<FileError>(&*failure)) return *error;
  return std::nullopt;
}
