#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "FileText.h"

// Claude Code's own files, as small as a test needs them.

// A live-session record "<pid>.json" in the sessions folder.
inline void writeLiveRecord(const std::filesystem::path& sessionsDir, int pid,
                            const std::string& sessionId,
                            const std::optional<std::string>& bridgeSessionId = std::nullopt,
                            const std::string& cwd = "/w") {
  nlohmann::json record{{"pid", pid}, {"sessionId", sessionId}, {"cwd", cwd}};
  if (bridgeSessionId) record["bridgeSessionId"] = *bridgeSessionId;
  std::filesystem::create_directories(sessionsDir);
  writeFile(sessionsDir / (std::to_string(pid) + ".json"), record.dump());
}

// A background job's "state.json" in the jobs folder.
inline void writeJob(const std::filesystem::path& jobsDir, const std::string& shortId,
                     const std::string& sessionId, const std::string& state = "running") {
  std::filesystem::create_directories(jobsDir / shortId);
  writeFile(jobsDir / shortId / "state.json",
            nlohmann::json{{"sessionId", sessionId}, {"state", state}}.dump());
}
