// Whole refresh passes of a store on a synthetic home, in process CPU time, and the system calls
// a steady pass makes. Every iteration moves the store's clock 2 s forward, as the live loop
// does, so that the liveness save and the deleted-session check fall in their real share.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "Claude/TranscriptTitleReader.h"
#include "CodexAncestor.h"
#include "ManualExecutor.h"
#include "Process/SystemProcessProbe.h"
#include "SleepingProcesses.h"
#include "Store/ClaudePass.h"
#include "Store/CorvelStore.h"
#include "Store/Publishing.h"
#include "SyscallCount.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Shape {
  int claudeSessions = 100;
  int jobs = 30;  // of the Claude sessions, the first run as background jobs
  std::size_t transcriptBytes = 5'000'000;
  int codexThreads = 50;
  int backlog = 50'000;
};

Instant wallClock() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return Instant(std::chrono::duration<double>(since).count());
}

std::string stamp(Instant at) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", at.secondsSince1970());
  return text;
}

void write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void execute(const fs::path& database, const std::string& sql) {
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
  SyntheticHome(const Shape& shape, Instant now)
      : shape_(shape),
        processes_(static_cast<std::size_t>(shape.claudeSessions + shape.codexThreads)) {
    for (int i = 0; i < shape.claudeSessions; ++i) {
      char id[40];
      std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012x", 0x5e551000 + i, i);
      claude_.push_back(id);
      writeClaudeSession(i, ProcessFacts(processes_[static_cast<std::size_t>(i)]), now);
    }
    std::string rows;
    for (int i = 0; i < shape.codexThreads; ++i) {
      const std::string thread = "019a0000-0000-7000-8000-" + std::to_string(100000000000 + i);
      codex_.push_back(thread);
      const fs::path rollout =
          dir_.path() / "codex/sessions/2025/01/01" / ("rollout-" + thread + ".jsonl");
      write(
          rollout,
          R"({"type":"event_msg","timestamp":"2025-01-01T10:00:00Z","payload":{"type":"task_complete"}})"
          "\n");
      rows += "INSERT INTO threads VALUES ('" + thread + "','cli',0,'/home/bench/codex-" +
              std::to_string(i) + "'," +
              std::to_string(static_cast<long long>((now.secondsSince1970() - 60 * i) * 1000)) +
              ",'Codex " + std::to_string(i) + "','" + rollout.string() + "');";
    }
    fs::create_directories(dir_.path() / "codex");
    execute(dir_.path() / "codex/state_5.sqlite",
            "CREATE TABLE threads (id TEXT PRIMARY KEY, source TEXT, archived INTEGER, cwd TEXT, "
            "updated_at_ms INTEGER, name TEXT, rollout_path TEXT);" +
                rows);
    execute(dir_.path() / "codex/goals_1.sqlite",
            "CREATE TABLE thread_goals (thread_id TEXT, status TEXT);"
            "CREATE TABLE thread_goal_continuation_deferrals (thread_id TEXT);");
    fs::create_directories(dir_.path() / "config/Claude/claude-code-sessions");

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
    const fs::path root = dir_.path();
    CorvelEnvironment env(root / "claude/sessions", root / "claude/jobs", root / "support",
                          root / "claude/projects", std::make_shared<SystemProcessProbe>(), nullptr,
                          std::move(clock), 2, 30, 2, 5);
    env.claudeAppSessionsDir = root / "config/Claude/claude-code-sessions";
    env.claudeScratchDir = root / "config/Claude/scratch-workspaces";
    env.codexDir = root / "codex";
    env.home = "/home/bench";
    return env;
  }

  const fs::path& root() const { return dir_.path(); }

  // New hook lines for the sessions already there, as corvel-hook appends them.
  void appendClaudeEvents(int count, Instant at) {
    std::ofstream(log(), std::ios::binary | std::ios::app) << claudeEvents(count, at);
  }

 private:
  fs::path log() const { return dir_.path() / "support/hook-events.jsonl"; }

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

  void writeClaudeSession(int i, const ProcessFacts& process, Instant now) {
    static const char* const statuses[] = {"idle", "shell", "busy", "waiting", "idle"};
    const std::string& id = claude_.back();
    const std::string cwd = "/home/bench/project-" + std::to_string(i);
    nlohmann::json record{{"pid", process.pid},
                          {"procStart", process.startTicks},
                          {"sessionId", id},
                          {"cwd", cwd},
                          {"status", statuses[i % 5]},
                          {"startedAt", static_cast<long long>(now.secondsSince1970() * 1000)}};
    if (i < shape_.jobs) {
      const std::string shortId = id.substr(0, 8);
      record["kind"] = "bg";
      write(dir_.path() / "claude/jobs" / shortId / "state.json",
            nlohmann::json{{"sessionId", id}, {"state", "running"}, {"cwd", cwd}}.dump());
    }
    write(dir_.path() / "claude/sessions" / (std::to_string(10000 + i) + ".json"), record.dump());
    write(TranscriptTitleReader::transcriptURL((dir_.path() / "claude/projects").string(), cwd, id),
          transcript(i));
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

  Shape shape_;
  SleepingProcesses processes_;
  TempDir dir_;
  std::vector<std::string> claude_;
  std::vector<std::string> codex_;
  std::size_t turn_ = 0;
};

// A store on a synthetic home, run by hand on this thread.
class Bench {
 public:
  explicit Bench(const Shape& shape)
      : home_(shape, now_), store_(home_.environment([this] { return now_; }), executor_) {
    for (int i = 0; i < 3; ++i) pass();
  }

  void pass() {
    now_ = now_ + 2;
    store_.tick();
    executor_.drain();
  }

  SyntheticHome& home() { return home_; }
  CorvelStore& store() { return store_; }
  Instant now() const { return now_; }

 private:
  Instant now_ = wallClock();
  ManualExecutor executor_;
  SyntheticHome home_;
  CorvelStore store_;
};

// A home of `claude` + `codex` sessions, 30 % of the Claude ones background jobs.
Shape sized(const benchmark::State& state) {
  const int claude = static_cast<int>(state.range(0));
  return {.claudeSessions = claude,
          .jobs = claude * 3 / 10,
          .transcriptBytes = static_cast<std::size_t>(state.range(2)) * 1000,
          .codexThreads = static_cast<int>(state.range(1))};
}

// A pass in which nothing changed.
void SteadyPass(benchmark::State& state) {
  Bench bench(sized(state));
  for (auto _ : state) bench.pass();
}

// The system calls of a steady pass, counted in a traced copy; its time is the tracing's.
void SteadyPassSyscalls(benchmark::State& state) {
  Bench bench(sized(state));
  for (auto _ : state) {
    if (const auto calls = SyscallCount::perRun([&] { bench.pass(); }, 20))
      state.counters["syscalls"] = *calls;
    else
      state.SkipWithError("the system calls could not be counted");
  }
}

void PassAfterEvents(benchmark::State& state) {
  Bench bench({.backlog = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    state.PauseTiming();
    bench.home().appendClaudeEvents(static_cast<int>(state.range(1)), bench.now());
    state.ResumeTiming();
    bench.pass();
  }
}

// The steps of a steady pass one by one, on the registry a warmed-up store left, to tell what
// costs what. The store's own background half is these in a row.
class Steps {
 public:
  static Steps& shared() {
    static Steps steps;
    return steps;
  }

  void advance() { now_ = now_ + 2; }

  ClaudePass claude() const {
    return ClaudePass{registry_, reconciler_, dir("claude/sessions"), dir("claude/jobs"),
                      &FileSystem::system()};
  }
  Registry& registry() { return *registry_; }
  const CorvelEnvironment& env() const { return env_; }
  TranscriptTitleReader& titles() { return *titles_; }
  CodexRolloutTail::ReviewerCache& reviewers() { return reviewers_; }
  std::string dir(const char* name) const { return (bench_.home().root() / name).string(); }

 private:
  Steps()
      : bench_(Shape{.transcriptBytes = 50'000}),
        env_(bench_.home().environment([this] { return now_; })),
        registry_(std::make_shared<Registry>(FileSystem::system(), env_.registryURL().string(),
                                             [this] { return now_; })),
        titles_(std::make_shared<TranscriptTitleReader>(
            dir("claude/projects"), TranscriptTitleReader::storeTailBytes,
            TranscriptTitleReader::storeFullScanLimit, [this] { return now_; })),
        reconciler_(env_.probe, env_.clock, ClaudePass::titlesFrom(titles_)) {
    now_ = bench_.now();
    claude().run({});  // the titles reader's first full read
  }

  mutable Bench bench_;
  Instant now_;
  CorvelEnvironment env_;
  std::shared_ptr<Registry> registry_;
  std::shared_ptr<TranscriptTitleReader> titles_;
  Reconciler reconciler_;
  CodexRolloutTail::ReviewerCache reviewers_;
};

void StepClaudeMerge(benchmark::State& state) {
  auto& steps = Steps::shared();
  const auto claude = steps.claude();
  for (auto _ : state) {
    steps.advance();
    benchmark::DoNotOptimize(claude.run({}));
  }
}

void StepCodexMerge(benchmark::State& state) {
  auto& steps = Steps::shared();
  for (auto _ : state) {
    steps.advance();
    benchmark::DoNotOptimize(CorvelStore::reconcileCodex(steps.dir("codex"), steps.registry(), {},
                                                         steps.env(), steps.reviewers()));
  }
}

void StepWakeUps(benchmark::State& state) {
  auto& steps = Steps::shared();
  auto observations = steps.claude().run({}).observations;
  ScheduledWakeReader reader;
  for (auto _ : state)
    CorvelStore::readWakes(observations, steps.registry(), steps.dir("claude/projects"), reader);
}

void StepDeletedCheck(benchmark::State& state) {
  auto& steps = Steps::shared();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        CorvelStore::lookForDeleted(steps.registry(), &steps.titles(), {}, steps.dir("codex")));
}

void StepAppDeletions(benchmark::State& state) {
  auto& steps = Steps::shared();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        CorvelStore::deletedInClaudeApp(steps.registry(), steps.dir("claude/projects"), {}));
}

void StepPublish(benchmark::State& state) {
  auto& steps = Steps::shared();
  const auto entries = steps.registry().entries();
  const auto observations = steps.claude().run({}).observations;
  const Publishing::States states;
  const Publishing::KindsSeen seen;
  const std::set<std::string> projectIDs;
  const Thresholds thresholds;
  const SessionVisibility visibility;
  const std::optional<std::string> scratch;
  for (auto _ : state)
    benchmark::DoNotOptimize(Publishing::publish({.entries = entries,
                                                  .observations = observations,
                                                  .lastStates = states,
                                                  .kindSeen = seen,
                                                  .projectIDs = projectIDs,
                                                  .thresholds = thresholds,
                                                  .visibility = visibility,
                                                  .codexSource = CodexSourceStatus::ok,
                                                  .scratchRoot = scratch,
                                                  .seeded = true,
                                                  .now = Instant(0)}));
}

// What the merges ask the process probe in one pass: each Claude session's liveness with its
// start, the boot time, and each open Codex session's start.
void StepProbe(benchmark::State& state) {
  auto& steps = Steps::shared();
  const auto& probe = *steps.env().probe;
  const ProcessFacts self(static_cast<std::int32_t>(::getpid()));
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i)
      benchmark::DoNotOptimize(probe.isAlive(self.pid, self.startTicks));
    benchmark::DoNotOptimize(probe.bootTime());
    for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(probe.startTime(self.pid));
  }
}

// A tiny home, once: the passes run and publish every session.
void SmokePass(benchmark::State& state) {
  const Shape tiny{
      .claudeSessions = 3, .jobs = 1, .transcriptBytes = 4'000, .codexThreads = 2, .backlog = 20};
  Bench bench(tiny);
  for (auto _ : state) bench.pass();
  if (bench.store().friends.value().size() != 5)
    state.SkipWithError("the passes did not publish every session");
}

}  // namespace

// The home sizes both rows run at.
void homeSizes(benchmark::internal::Benchmark* rows) {
  rows->ArgNames({"claude", "codex", "transcriptKB"})
      ->Args({10, 5, 50})
      ->Args({100, 50, 50})
      ->Args({100, 50, 5'000})
      ->Args({1'000, 50, 50})
      ->Args({100, 500, 50});
}

BENCHMARK(SteadyPass)->Apply(homeSizes)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SteadyPassSyscalls)->Apply(homeSizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PassAfterEvents)
    ->ArgNames({"backlog", "newLines"})
    ->Args({5'000, 100})
    ->Args({50'000, 100})
    ->Args({50'000, 1'000})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StepClaudeMerge)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StepCodexMerge)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StepWakeUps)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StepDeletedCheck)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StepAppDeletions)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StepPublish)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StepProbe)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SmokePass)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
