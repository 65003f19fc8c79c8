/*
 * Checks that a Codex server process shared by several terminal clients is not mistaken for the
 * process of one session. The fixture fakes a process table with one server and two clients, plus
 * a database with two threads in the same folder. A test first writes the saved registry and any
 * hook lines, then calls make to build the store that reads them, and then performs actions or
 * runs a pass. The outcome is judged by the pids whose terminals were focused, the signals
 * recorded and the pids left in the records.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ActionOutcomePrinter.h"
#include "FileText.h"
#include "FixtureHome.h"
#include "L10n/L10n.h"
#include "ManualExecutor.h"
#include "RecordingSignalling.h"
#include "Store/CorvelStore.h"
#include "StoreTestAccess.h"

namespace {

// 2024-05-01T10:00:00Z.
constexpr double t0 = 1714557600;
// Two threads in one folder; their ids are version 7 UUIDs made at t0 - 200 and t0 - 50.
const std::string older = "018f3395-b3c0-7000-8000-000000000001";
const std::string newer = "018f3397-fdb0-7000-8000-000000000001";
const std::string folder = "/w/proj";

// The shared server, started by the first client and now under init, and two clients in
// terminals: the first started before the older thread began, the second between the two.
constexpr std::int32_t server = 700;
constexpr std::int32_t firstClient = 610;
constexpr std::int32_t secondClient = 620;
constexpr double serverStart = t0 - 900;

// The values go in by position, so they must match the column order of the threads table. The time
// is in milliseconds and cast to an integer, because to_string would write a double with decimals.
std::string threadRow(const std::string& id) {
  return "INSERT INTO threads VALUES ('" + id + "', 'cli', 0, '" + folder + "', " +
         std::to_string(static_cast<long long>((t0 - 30) * 1000)) + ", NULL, NULL);";
}

// pid and start describe one process together, so a caller gives both or neither.
SessionEntry terminalCodex(const std::string& thread, std::optional<std::int32_t> pid,
                           std::optional<double> start) {
  return SessionEntry{.id = codexKey(thread),
                      .name = "proj",
                      .cwd = folder,
                      .origin = SessionOrigin::terminal,
                      .firstSeen = Instant(t0 - 300),
                      .lastSeenAlive = Instant(t0 - 60),
                      .provider = SessionProvider::codex,
                      .codexPhase = CodexPhase::working,
                      .codexPid = pid,
                      .codexProcStart = start};
}

class StoreSharedCodexServer : public ::testing::Test {
 protected:
  StoreSharedCodexServer() {
    const auto client = [](std::int32_t pid, double start) {
      return RunningCodex{.pid = pid, .start = start, .cwd = folder, .hasTerminal = true};
    };
    // All three processes are named codex, so the name alone cannot tell the server from a client;
    // sharedServers and the sharedServer flag do. In order of time: server t0 - 900, first client
    // t0 - 300, older thread t0 - 200, second client t0 - 100, newer thread t0 - 50.
    home.probe->edit([&](FakeProcessProbe::Tables& tables) {
      for (const auto& [pid, start] :
           {std::pair{server, serverStart}, {firstClient, t0 - 300}, {secondClient, t0 - 100}}) {
        tables.starts[pid] = start;
        tables.names[pid] = "codex";
      }
      tables.sharedServers = {server};
      tables.codexFolders = std::set<std::string>{folder};
      tables.runningCodex = std::vector<RunningCodex>{
          client(firstClient, t0 - 300),
          RunningCodex{.pid = server, .start = serverStart, .cwd = folder, .sharedServer = true},
          client(secondClient, t0 - 100)};
    });
    home.codexThreads(threadRow(older) + threadRow(newer));
  }

  // The registry as an older version of the app left it, read by the store made next.
  void oldRegistry(const std::vector<SessionEntry>& entries) {
    // Saves to the path the store will load from, so this has to run before make. A failing ASSERT
    // in here leaves only this helper, and the calling test goes on.
    std::filesystem::create_directories(home.support());
    Registry registry(FileSystem::system(), home.environment().registryURL().string(),
                      [this] { return now; });
    for (const auto& entry : entries) registry.upsert(entry);
    ASSERT_TRUE(registry.save().succeeded());
  }

  void make() {
    auto env = home.environment();
    // Set before env is moved into the store, so that the store's signalling goes to the recorder
    // the tests inspect.
    env.signal = signals;
    store = std::make_unique<CorvelStore>(std::move(env), executor);
    // Notes the pid and reports success, so focused lists the entered terminals in order.
    store->onFocusTerminal = [this](std::int32_t pid, std::function<void(bool)> reply) {
      focused.push_back(pid);
      reply(true);
    };
    executor.drain();
  }

  void pass() {
    store->tick();
    executor.drain();
  }

  ActionOutcome perform(const SessionAction& action, const std::string& thread) {
    std::optional<ActionOutcome> outcome;
    store->perform(action, codexKey(thread), true,
                   [&](ActionOutcome done) { outcome = std::move(done); });
    executor.drain();
    EXPECT_TRUE(outcome) << "the action has finished";
    // The fallback avoids reading an empty optional; the test has already failed at the EXPECT
    // above by then.
    return outcome.value_or(ActionOutcome::ignoredBusy());
  }

  // Returns a copy of the record as it stands now; at throws if the thread has none.
  SessionEntry record(const std::string& thread) {
    return StoreTestAccess::registry(*store).entries().at(codexKey(thread));
  }

  // Declared before home, whose clock reads it.
  Instant now{t0};
  FixtureHome home{[this] { return now; }};
  ManualExecutor executor;
  std::shared_ptr<RecordingSignalling> signals = std::make_shared<RecordingSignalling>();
  std::unique_ptr<CorvelStore> store;
  std::vector<std::int32_t> focused;
};

TEST_F(StoreSharedCodexServer, ATerminalSessionIsEnteredAtItsOwnClient) {
  // One record names the server and the other no process, so neither points at a client. The start
  // times decide: older, begun at t0 - 200, fits only the client of t0 - 300, while newer, begun
  // at t0 - 50, goes to the later of the two, started at t0 - 100.
  oldRegistry({terminalCodex(older, server, serverStart), terminalCodex(newer, {}, {})});
  make();
  // Before any pass, with the server's pid still in the record; then after one, without it.
  EXPECT_EQ(perform(SessionAction::enter(), older), ActionOutcome::ok());
  EXPECT_EQ(record(older).codexPid, std::nullopt);
  EXPECT_EQ(perform(SessionAction::enter(), older), ActionOutcome::ok());
  EXPECT_EQ(perform(SessionAction::enter(), newer), ActionOutcome::ok());
  EXPECT_EQ(focused, (std::vector<std::int32_t>{firstClient, firstClient, secondClient}));
  EXPECT_TRUE(store->canEnter(codexKey(newer)));

  // Without a process table to look in, no window can be named.
  home.probe->edit([](FakeProcessProbe::Tables& tables) { tables.runningCodex.reset(); });
  EXPECT_EQ(perform(SessionAction::enter(), older),
            ActionOutcome::failed(L10n::tr("터미널 창에서 열려 있어요")));
  // Still the three earlier calls: the failed entry focused nothing.
  EXPECT_EQ(focused.size(), 3u);
}

TEST_F(StoreSharedCodexServer, AClientTheHooksNamedIsEnteredAsItIs) {
  // The probe knows 630 by its start time, but it is not in runningCodex. Matching by time would
  // pick 610 for this thread, so focusing 630 shows that a client named in the record takes
  // precedence.
  constexpr std::int32_t own = 630;
  home.probe->edit([&](FakeProcessProbe::Tables& tables) { tables.starts[own] = t0 - 250; });
  oldRegistry({terminalCodex(older, own, t0 - 250)});
  make();
  EXPECT_EQ(perform(SessionAction::enter(), older), ActionOutcome::ok());
  EXPECT_EQ(focused, std::vector<std::int32_t>{own});
}

TEST_F(StoreSharedCodexServer, AnOldEntryNamingTheServerIsNeverSignalled) {
  oldRegistry({terminalCodex(older, server, serverStart)});
  make();
  // Both clients depend on this server, so a signal meant for one session would hit the other as
  // well. The action therefore ends in a request to stop it elsewhere.
  EXPECT_EQ(perform(SessionAction::sleep(), older),
            ActionOutcome::stopElsewhere(L10n::tr("Codex에서 멈춰 주세요")));
  // The pass after the action has let go of the server: the session is to be ended where it runs.
  EXPECT_EQ(record(older).codexPid, std::nullopt);
  EXPECT_EQ(perform(SessionAction::sleep(), older),
            ActionOutcome::failed(L10n::tr("터미널에서 직접 종료해 주세요")));
  // Not even a verification is recorded: both attempts end before any process is checked for
  // signalling.
  EXPECT_EQ(signals->verifications, 0);
  EXPECT_TRUE(signals->sent.empty());
}

TEST_F(StoreSharedCodexServer, HookLinesFromTheServerLeaveTheRecordsOwnProcess) {
  oldRegistry({terminalCodex(older, firstClient, t0 - 300)});
  // Pid and start match the running server, so these lines name a live process. It must still
  // neither replace 610 in older nor be stored for newer.
  const nlohmann::json fromServer{
      {"provider", "codex"}, {"codex_pid", server}, {"codex_start", serverStart}};
  home.hookEvent(t0 - 20, "Stop", older, fromServer);
  // newer is not in the saved registry, so its record first arises in the store and must do so
  // without a pid.
  home.hookEvent(t0 - 10, "SessionStart", newer, fromServer);
  make();
  pass();
  // The rest of each line still applies: Stop gives done and SessionStart gives started.
  EXPECT_EQ(record(older).codexPhase, CodexPhase::done);
  EXPECT_EQ(record(newer).codexPhase, CodexPhase::started);
  // Reads the saved file and not the memory, so a server pid written to disk would show up too. A
  // missing codexPid key counts as no process.
  const auto saved = nlohmann::json::parse(readFile(home.environment().registryURL()));
  std::map<std::string, std::optional<std::int32_t>> pids;
  for (const auto& item : saved)
    pids[item["id"].get<std::string>()] = item.contains("codexPid")
                                              ? std::optional(item["codexPid"].get<std::int32_t>())
                                              : std::nullopt;
  EXPECT_EQ(pids, (std::map<std::string, std::optional<std::int32_t>>{
                      {codexKey(older), firstClient}, {codexKey(newer), std::nullopt}}));
}

}  // namespace
