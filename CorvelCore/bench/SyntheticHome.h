#pragma once

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "Claude/TranscriptTitleReader.h"
#include "CodexAncestor.h"
#include "Environment/CorvelEnvironment.h"
#include "Process/SystemProcessProbe.h"
#include "SleepingProcesses.h"

// A home full of agent sessions for the benchmarks: Claude Code's live-session records, jobs and
// transcripts, Codex's thread database and rollouts, and a backlog of hook events, each session
// with a sleeping process of its own that lives as long as the home.
namespace SyntheticHomes {

namespace fs = std::filesystem;

struct Shape {
  int claudeSessions = 100;
  int jobs = 30;  // of the Claude sessions, the first run as background jobs
  std::size_t transcriptBytes = 5'000'000;
  int codexThreads = 50;
  int backlog = 50'000;
  // The live-session statuses, taken in turn.
  std::vector<std::string> statuses = {"idle", "shell", "busy", "waiting", "idle"};
  // Of the Claude sessions, the last this many wait for a permission whatever their status.
  int waitingForPermission = 0;
};

// Where each part of the home lies below its root.
struct Layout {
  fs::path claude;  // sessions/, jobs/, projects/
  fs::path codex;
  fs::path support;
  fs::path claudeApp;  // the Claude desktop app's folder

  // Short folders of a benchmark's own.
  static Layout compact() { return {"claude", "codex", "support", "config/Claude"}; }
  // A real home's, as the live environment finds them.
  static Layout home() { return {".claude", ".codex", ".local/share/Tovabrook", ".config/Claude"}; }
};

inline Instant wallClock() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return Instant(std::chrono::duration<double>(since).count());
}

inline std::string stamp(Instant at) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", at.secondsSince1970());
  return text;
}

inline void write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline void execute(const fs::path& database, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// A process as Claude Code on Linux records its own: the pid and the start in clock ticks after
// boot; and as the hook helper records a Codex process: the start in seconds.
struct ProcessFacts {
  explicit ProcessFacts(std::int32_t of)
      : pid(of),
        startTicks(std::to_string(
            CodexAncestor::parseStat(*CodexAncestor::readStat(pid)).value().startTicks)),
        startSeconds(CodexAncestor::systemLookup(pid).value().start) {}

  std::int32_t pid;
  std::string startTicks;
  double startSeconds;
};

class SyntheticHome {
 public:
  SyntheticHome(fs::path root, Layout layout, const Shape& shape, Instant now)
      : root_(std::move(root)),
        layout_(std::move(layout)),
        shape_(shape),
        processes_(static_cast<std::size_t>(shape.claudeSessions + shape.codexThreads)) {
    for (int i = 0; i < shape.claudeSessions; ++i)
      addClaudeSession(i, ProcessFacts(processes_[static_cast<std::size_t>(i)]), now);
    std::string rows;
    for (int i = 0; i < shape.codexThreads; ++i) rows += codexThread(now - 60 * i);
    fs::create_directories(in(layout_.codex));
    execute(threads(),
            "CREATE TABLE threads (id TEXT PRIMARY KEY, source TEXT, archived INTEGER, cwd TEXT, "
            "updated_at_ms INTEGER, name TEXT, rollout_path TEXT);" +
                rows);
    execute(in(layout_.codex) / "goals_1.sqlite",
            "CREATE TABLE thread_goals (thread_id TEXT, status TEXT);"
            "CREATE TABLE thread_goal_continuation_deferrals (thread_id TEXT);");
    fs::create_directories(in(layout_.claudeApp) / "claude-code-sessions");

    // The backlog: each Codex session starts in its own process, then Claude turns follow.
    std::string lines;
    for (std::size_t i = 0; i < codex_.size(); ++i) {
      const ProcessFacts codex(processes_[static_cast<std::size_t>(shape.claudeSessions) + i]);
      lines += line(now, nlohmann::json{{"hook_event_name", "SessionStart"},
                                        {"session_id", codex_[i]},
                                        {"provider", "codex"},
                                        {"codex_pid", codex.pid},
                                        {"codex_start", codex.startSeconds}});
    }
    lines += claudeEvents(shape.backlog - static_cast<int>(codex_.size()), now);
    write(log(), lines);
  }

  CorvelEnvironment environment(std::function<Instant()> clock) const {
    CorvelEnvironment env(in(layout_.claude) / "sessions", in(layout_.claude) / "jobs",
                          in(layout_.support), in(layout_.claude) / "projects",
                          std::make_shared<SystemProcessProbe>(), nullptr, std::move(clock), 2, 30,
                          2, 5);
    env.claudeAppSessionsDir = in(layout_.claudeApp) / "claude-code-sessions";
    env.claudeScratchDir = in(layout_.claudeApp) / "scratch-workspaces";
    env.codexDir = in(layout_.codex);
    env.home = "/home/bench";
    return env;
  }

  const fs::path& root() const { return root_; }
  // The Claude session ids and the Codex thread ids, oldest first.
  const std::vector<std::string>& claudeIds() const { return claude_; }
  const std::vector<std::string>& codexIds() const { return codex_; }
  fs::path in(const fs::path& part) const { return root_ / part; }
  fs::path rolloutPath(const std::string& thread) const {
    return in(layout_.codex) / "sessions/2025/01/01" / ("rollout-" + thread + ".jsonl");
  }

  // New hook lines for the sessions already there, as corvel-hook appends them.
  void appendClaudeEvents(int count, Instant at) {
    std::ofstream(log(), std::ios::binary | std::ios::app) << claudeEvents(count, at);
  }

  // A new Claude session and a new Codex thread, each in a process of its own, that have just
  // finished a turn, as a user starting them would leave them.
  void startSessions(Instant at) {
    auto processes = std::make_unique<SleepingProcesses>(2);
    const int i = static_cast<int>(claude_.size());
    addClaudeSession(i, ProcessFacts((*processes)[0]), at);
    execute(threads(), codexThread(at));
    const ProcessFacts codex((*processes)[1]);
    const std::string& claude = claude_.back();
    started_.push_back({std::move(processes), i, codex_.back()});
    append(line(at, {{"hook_event_name", "UserPromptSubmit"}, {"session_id", claude}}) +
           line(at, {{"hook_event_name", "Stop"}, {"session_id", claude}}) +
           line(at, {{"hook_event_name", "SessionStart"},
                     {"session_id", codex_.back()},
                     {"provider", "codex"},
                     {"codex_pid", codex.pid},
                     {"codex_start", codex.startSeconds}}) +
           line(at, {{"hook_event_name", "Stop"}, {"session_id", codex_.back()},
                     {"provider", "codex"}}));
  }

  // Ends the oldest pair that `startSessions` started: both processes exit, the Claude session's
  // record goes and both end hooks report it.
  void endOldestSessions(Instant at) {
    if (started_.empty()) return;
    const Started oldest = std::move(started_.front());
    started_.pop_front();
    fs::remove(claudeRecord(oldest.claude));
    append(line(at, {{"hook_event_name", "SessionEnd"},
                     {"session_id", claude_[static_cast<std::size_t>(oldest.claude)]}}) +
           line(at, {{"hook_event_name", "SessionEnd"},
                     {"session_id", oldest.codex},
                     {"provider", "codex"}}));
    ended_.push_back({oldest.claude, oldest.codex, at});
  }
  std::size_t startedCount() const { return started_.size(); }

  // Removes what is left on disk of the pairs that ended at `before` or earlier, as a user's
  // clearing and cleaning up does: the Claude transcript with its emptied project folder, the
  // Codex thread's row and its rollout.
  void removeEndedBefore(Instant before) {
    while (!ended_.empty() && ended_.front().at <= before) {
      const Ended& oldest = ended_.front();
      const fs::path transcript = transcriptPath(oldest.claude);
      fs::remove(transcript);
      std::error_code notEmpty;
      fs::remove(transcript.parent_path(), notEmpty);
      fs::remove(rolloutPath(oldest.codex));
      execute(threads(), "DELETE FROM threads WHERE id = '" + oldest.codex + "';");
      ended_.pop_front();
    }
  }

  // A finished turn for every Codex session, as its Stop hook reports it.
  void appendCodexStops(Instant at) {
    std::string lines;
    for (const auto& thread : codex_)
      lines +=
          line(at, {{"hook_event_name", "Stop"}, {"session_id", thread}, {"provider", "codex"}});
    append(lines);
  }

 private:
  struct Started {
    std::unique_ptr<SleepingProcesses> processes;  // the Claude session's, then the Codex one's
    int claude;  // its index
    std::string codex;
  };
  struct Ended {
    int claude;
    std::string codex;
    Instant at;
  };

  fs::path log() const { return in(layout_.support) / "hook-events.jsonl"; }
  fs::path threads() const { return in(layout_.codex) / "state_5.sqlite"; }
  fs::path claudeRecord(int i) const {
    return in(layout_.claude) / "sessions" / (std::to_string(10000 + i) + ".json");
  }
  static std::string claudeFolder(int i) { return "/home/bench/project-" + std::to_string(i); }
  fs::path transcriptPath(int i) const {
    return TranscriptTitleReader::transcriptURL((in(layout_.claude) / "projects").string(),
                                                claudeFolder(i),
                                                claude_[static_cast<std::size_t>(i)]);
  }

  void append(const std::string& lines) const {
    std::ofstream(log(), std::ios::binary | std::ios::app) << lines;
  }

  // A Codex thread last updated at `updated` with its rollout of one finished turn; gives the
  // statement that adds its row.
  std::string codexThread(Instant updated) {
    const int i = static_cast<int>(codex_.size());
    const std::string thread = "019a0000-0000-7000-8000-" + std::to_string(100000000000 + i);
    codex_.push_back(thread);
    const fs::path rollout = rolloutPath(thread);
    write(
        rollout,
        R"({"type":"event_msg","timestamp":"2025-01-01T10:00:00Z","payload":{"type":"task_complete"}})"
        "\n");
    return "INSERT INTO threads VALUES ('" + thread + "','cli',0,'/home/bench/codex-" +
           std::to_string(i) + "'," +
           std::to_string(static_cast<long long>(updated.secondsSince1970() * 1000)) +
           ",'Codex " + std::to_string(i) + "','" + rollout.string() + "');";
  }

  static std::string line(Instant at, const nlohmann::json& fields) {
    return stamp(at) + "\t" + fields.dump() + "\n";
  }

  std::string claudeEvents(int count, Instant at) {
    std::string lines;
    for (int i = 0; i < count; ++i, ++turn_) {
      const auto& id = claude_[static_cast<std::size_t>(turn_) % claude_.size()];
      const bool prompt = (turn_ / claude_.size()) % 2 == 0;
      lines +=
          line(at, {{"hook_event_name", prompt ? "UserPromptSubmit" : "Stop"}, {"session_id", id}});
    }
    return lines;
  }

  void addClaudeSession(int i, const ProcessFacts& process, Instant now) {
    char text[40];
    std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", 0x5e551000 + i, i);
    const std::string& id = claude_.emplace_back(text);
    const std::string cwd = claudeFolder(i);
    nlohmann::json record{{"pid", process.pid},
                          {"procStart", process.startTicks},
                          {"sessionId", id},
                          {"cwd", cwd},
                          {"status", shape_.statuses[i % shape_.statuses.size()]},
                          {"startedAt", static_cast<long long>(now.secondsSince1970() * 1000)}};
    if (i >= shape_.claudeSessions - shape_.waitingForPermission && i < shape_.claudeSessions) {
      record["status"] = "waiting";
      record["waitingFor"] = "permission to use Bash";
    }
    if (i < shape_.jobs) {
      const std::string shortId = id.substr(0, 8);
      record["kind"] = "bg";
      write(in(layout_.claude) / "jobs" / shortId / "state.json",
            nlohmann::json{{"sessionId", id}, {"state", "running"}, {"cwd", cwd}}.dump());
    }
    write(claudeRecord(i), record.dump());
    write(transcriptPath(i), transcript(i));
  }

  // Filler lines, with the title line 100 KiB before the end: inside the last 256 KiB.
  std::string transcript(int i) const {
    const std::string filler =
        R"({"type":"assistant","message":{"role":"assistant","content":[{"type":"text","text":")" +
        std::string(900, 'x') + "\"}]}}\n";
    const std::string title =
        R"({"type":"custom-title","customTitle":"Project )" + std::to_string(i) + "\"}\n";
    const std::size_t tailBytes = std::min<std::size_t>(102'400, shape_.transcriptBytes / 2);
    std::string text;
    text.reserve(shape_.transcriptBytes + filler.size());
    while (text.size() + tailBytes < shape_.transcriptBytes) text += filler;
    text += title;
    while (text.size() < shape_.transcriptBytes) text += filler;
    return text;
  }

  fs::path root_;
  Layout layout_;
  Shape shape_;
  SleepingProcesses processes_;
  std::vector<std::string> claude_;
  std::vector<std::string> codex_;
  std::deque<Started> started_;
  std::deque<Ended> ended_;  // oldest first
  std::size_t turn_ = 0;
};

}  // namespace SyntheticHomes
