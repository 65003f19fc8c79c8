#pragma once

#include <csignal>
#include <filesystem>
#include <string>

#include "FileText.h"

// Writes an executable /bin/sh script.
inline std::string writeScript(const std::filesystem::path& path, const std::string& body) {
  writeFile(path, "#!/bin/sh\n" + body);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::group_exec);
  return path.string();
}

// Ends a process a test script left running, whose id the script wrote into `pidFile`.
inline void killRecordedProcess(const std::filesystem::path& pidFile) {
  const std::string text = readFile(pidFile);
  if (!text.empty()) ::kill(std::stoi(text), SIGKILL);
}
