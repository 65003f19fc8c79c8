#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Claude/TranscriptTitleReader.h"
#include "Environment/CorvelEnvironment.h"
#include "FakeProcessProbe.h"
#include "FileText.h"
#include "TempDir.h"
#include "TestDatabase.h"

// A home folder for whole refresh passes, inside one temporary folder: Claude Code's sessions,
// jobs and projects folders, the Claude desktop app's sessions folder, a Codex folder and the
// app's support folder, with a process table the test controls.
class FixtureHome {
 public:
  using Path = std::filesystem::path;

  explicit FixtureHome(std::function<Instant()> clock) : clock_(std::move(clock)) {
    for (const auto& folder : {sessions(), jobs(), projects(), appSessions(), codex()})
      std::filesystem::create_directories(folder);
  }

  Path sessions() const { return dir.path() / "claude/sessions"; }
  Path jobs() const { return dir.path() / "claude/jobs"; }
  Path projects() const { return dir.path() / "claude/projects"; }
  Path appSessions() const { return dir.path() / "config/Claude/claude-code-sessions"; }
  Path codex() const { return dir.path() / "codex"; }
  Path support() const { return dir.path() / "support"; }

  CorvelEnvironment environment() const {
    CorvelEnvironment env(sessions(), jobs(), support(), projects(), probe, nullptr, clock_, 2, 30,
                          2, 5);
    env.claudeAppSessionsDir = appSessions();
    env.codexDir = codex();
    env.home = "/home/kim";
    return env;
  }

  // A running Claude Code session's record, its process alive.
  void liveRecord(std::int32_t pid, const std::string& id, const std::string& cwd,
                  const std::string& status) {
    writeFile(
        sessions() / (std::to_string(pid) + ".json"),
        nlohmann::json{{"pid", pid}, {"sessionId", id}, {"cwd", cwd}, {"status", status}}.dump());
    probe->edit([&](FakeProcessProbe::Tables& tables) { tables.alive.insert(pid); });
  }

  // The session's process ends and its record goes.
  void endProcess(std::int32_t pid) {
    std::filesystem::remove(sessions() / (std::to_string(pid) + ".json"));
    probe->edit([&](FakeProcessProbe::Tables& tables) { tables.alive.erase(pid); });
  }

  void job(const std::string& shortId, const std::string& id, const std::string& state,
           const std::string& cwd) {
    std::filesystem::create_directories(jobs() / shortId);
    writeFile(jobs() / shortId / "state.json",
              nlohmann::json{{"sessionId", id}, {"state", state}, {"cwd", cwd}}.dump());
  }

  // Where the session's transcript lies, its folder made.
  Path transcriptPath(const std::string& cwd, const std::string& id) const {
    const Path path = TranscriptTitleReader::transcriptURL(projects().string(), cwd, id);
    std::filesystem::create_directories(path.parent_path());
    return path;
  }

  void transcript(const std::string& cwd, const std::string& id, const std::string& lines) {
    writeFile(transcriptPath(cwd, id), lines);
  }

  // What the Claude desktop app leaves when the user deletes a session there.
  void deletedInApp(const std::string& cwd, const std::string& id) {
    const Path transcriptFile = transcriptPath(cwd, id);
    std::filesystem::remove(transcriptFile);
    writeFile(transcriptFile.parent_path() / (id + ".desktop-released.json"),
              R"({"reason":"delete"})");
  }

  // A session the Claude desktop app started as a thread of one of its projects.
  void projectSession(const std::string& id) {
    const Path leaf = appSessions() / "account" / "workspace";
    std::filesystem::create_directories(leaf);
    writeFile(
        leaf / ("local_" + id + ".json"),
        nlohmann::json{{"cliSessionId", id}, {"remoteControlSpawn", {{"projectThreadChild", true}}}}
            .dump());
  }

  // Codex's thread database, made afresh with these rows; updated times in milliseconds.
  void codexThreads(const std::string& rows) {
    std::filesystem::remove(codex() / "state_5.sqlite");
    TestDatabase db((codex() / "state_5.sqlite").string());
    db.execute(
        "CREATE TABLE threads (id TEXT PRIMARY KEY, source TEXT, archived INTEGER, cwd TEXT, "
        "updated_at_ms INTEGER, name TEXT, rollout_path TEXT);" +
        rows);
  }

  void codexGoals(const std::string& rows) {
    TestDatabase db((codex() / "goals_1.sqlite").string());
    db.execute(
        "CREATE TABLE thread_goals (thread_id TEXT, status TEXT);"
        "CREATE TABLE thread_goal_continuation_deferrals (thread_id TEXT);" +
        rows);
  }

  // One line as corvel-hook appends it.
  void hookEvent(double time, const std::string& event, const std::string& id,
                 const nlohmann::json& extra = nlohmann::json::object()) {
    std::filesystem::create_directories(support());
    nlohmann::json fields = extra;
    fields["hook_event_name"] = event;
    fields["session_id"] = id;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", time);
    std::ofstream(support() / "hook-events.jsonl", std::ios::app)
        << stamp << '\t' << fields.dump() << '\n';
  }

  TempDir dir;
  std::shared_ptr<FakeProcessProbe> probe =
      std::make_shared<FakeProcessProbe>(std::set<std::int32_t>{}, Instant::distantPast());

 private:
  std::function<Instant()> clock_;
};
