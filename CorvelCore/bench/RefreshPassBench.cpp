// Whole refresh passes of a store on a synthetic home, in process CPU time, and the system calls
// a steady pass makes. Every iteration moves the store's clock 2 s forward, as the live loop
// does, so that the liveness save and the deleted-session check fall in their real share.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ManualExecutor.h"
#include "Store/ClaudePass.h"
#include "Store/CodexPass.h"
#include "Store/CorvelStore.h"
#include "Store/DeletedSessions.h"
#include "Store/Publishing.h"
#include "Store/ScheduledWakes.h"
#include "SyntheticHome.h"
#include "SyscallCount.h"
#include "TempDir.h"

namespace {

using namespace SyntheticHomes;

// A store on a synthetic home, run by hand on this thread.
class Bench {
 public:
  explicit Bench(const Shape& shape)
      : home_(dir_.path(), Layout::compact(), shape, now_),
        store_(home_.environment([this] { return now_; }), executor_) {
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
  TempDir dir_;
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
    benchmark::DoNotOptimize(CodexPass::reconcile(steps.dir("codex"), steps.registry(), {},
                                                  steps.env(), steps.reviewers()));
  }
}

void StepWakeUps(benchmark::State& state) {
  auto& steps = Steps::shared();
  auto observations = steps.claude().run({}).observations;
  ScheduledWakeReader reader;
  for (auto _ : state)
    ScheduledWakes::read(observations, steps.registry(), steps.dir("claude/projects"), reader);
}

void StepDeletedCheck(benchmark::State& state) {
  auto& steps = Steps::shared();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        DeletedSessions::lookFor(steps.registry(), &steps.titles(), {}, steps.dir("codex")));
}

void StepAppDeletions(benchmark::State& state) {
  auto& steps = Steps::shared();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        DeletedSessions::inClaudeApp(steps.registry(), steps.dir("claude/projects"), {}));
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
