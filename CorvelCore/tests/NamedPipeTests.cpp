#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileText.h"
#include "FixtureHome.h"
#include "HookInstallerFixture.h"
#include "Hooks/CodexHookTrust.h"
#include "ManualExecutor.h"
#include "Store/CorvelStore.h"
#include "StoreTestAccess.h"
#include "TestDatabase.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 2024-05-01T10:00:00Z.
constexpr double t0 = 1714557600;
const std::string one = "11111111-aaaa-4aaa-8aaa-111111111111";
const std::string two = "22222222-bbbb-4bbb-8bbb-222222222222";

void makePipe(const fs::path& path) {
  fs::create_directories(path.parent_path());
  fs::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

bool isPipe(const fs::path& path) { return fs::is_fifo(fs::symlink_status(path)); }

// Runs `work` on a thread of its own and tells whether it ended within the limit. Past the
// limit the pipe is given writers until the work ends, which releases every open blocked on it,
// so that a regression fails the test instead of hanging the test binary.
bool endsWithin(std::chrono::milliseconds limit, const fs::path& pipe,
                const std::function<void()>& work) {
  auto done = std::async(std::launch::async, work);
  if (done.wait_for(limit) == std::future_status::ready) return true;
  while (done.wait_for(10ms) != std::future_status::ready) {
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
  }
  return false;
}

std::string threadRow(const std::string& id, const std::string& rollout = "NULL") {
  return "INSERT INTO threads VALUES ('" + id + "', 'cli', 0, '/w/" + id + "', " +
         std::to_string(static_cast<long long>((t0 - 60) * 1000)) + ", 'Thread " + id + "', " +
         rollout + ");";
}

SessionEntry endedClaude(const std::string& id) {
  return SessionEntry{.id = id,
                      .name = id,
                      .cwd = "/w/" + id,
                      .character = CharacterAssignment{CharacterID::macaron, 0},
                      .firstSeen = Instant(t0 - 1000),
                      .lastSeenAlive = Instant(t0 - 100),
                      .endedAt = Instant(t0 - 100),
                      .endReason = EndReason::userEnded};
}

struct Home {
  Instant now{t0};
  FixtureHome files{[this] { return now; }};
  ManualExecutor executor;
  std::unique_ptr<CorvelStore> store;

  // A store made afresh over the home, which loads the registry and the event log's offset,
  // then one whole refresh pass.
  void startAndPass(const std::function<void(Registry&)>& seed) {
    store = std::make_unique<CorvelStore>(files.environment(), executor);
    if (seed) seed(StoreTestAccess::registry(*store));
    store->tick();
    executor.drain();
  }

  Registry::Entries entries() const { return StoreTestAccess::registry(*store).entries(); }
};

// One place of the home where another program or the user could put a named pipe.
struct PipedPlace {
  std::string name;
  // Sets the home up around the place and gives the place.
  std::function<fs::path(Home&)> prepare;
  // Entries the registry holds before the pass.
  std::function<void(Registry&)> seed;
  // The source's unreadable case, as the pass reports it.
  std::function<void(Home&, const fs::path& pipe)> expect;
};

void expectOnlyTheJobOfTwo(Home& home, const fs::path&) {
  const auto entries = home.entries();
  EXPECT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries.contains(two));
}

void expectThreadsUnreadable(Home& home, const fs::path&) {
  EXPECT_EQ(home.store->codexSource.value(), CodexSourceStatus::unreadable);
}

// Codex's thread database in write-ahead mode, as Codex keeps it; its path.
std::string threadsInWriteAheadMode(Home& home) {
  home.files.codexThreads(threadRow("t1"));
  const std::string database = home.files.codex() / "state_5.sqlite";
  TestDatabase(database).useWriteAheadLog();
  return database;
}

const PipedPlace pipedPlaces[] = {
    {"LiveSessionFile",
     [](Home& home) {
       // Known from an earlier pass under its process id, whose file then turns into a pipe.
       home.files.liveRecord(4242, one, "/w/one", "busy");
       home.startAndPass({});
       home.store.reset();
       return home.files.sessions() / "4242.json";
     },
     {},
     [](Home& home, const fs::path&) {
       ASSERT_TRUE(home.store->observations().contains(one));
       EXPECT_TRUE(home.store->observations().at(one).sourceUnreadable);
     }},
    {"SessionsFolder",
     [](Home& home) {
       // Listed as a folder that is not there.
       home.files.job("b2", two, "running", "/w/two");
       return home.files.sessions();
     },
     {},
     expectOnlyTheJobOfTwo},
    {"JobStateFile",
     [](Home& home) {
       home.files.job("b2", two, "running", "/w/two");
       fs::create_directories(home.files.jobs() / "a1");
       return home.files.jobs() / "a1/state.json";
     },
     {},
     // The job is skipped; the next one is still read.
     expectOnlyTheJobOfTwo},
    {"Transcript",
     [](Home& home) {
       home.files.liveRecord(100, one, "/w/one", "idle");
       return home.files.transcriptPath("/w/one", one);
     },
     {},
     [](Home& home, const fs::path&) {
       const auto entry = home.entries().at(one);
       EXPECT_FALSE(entry.transcriptCustomTitle);
       EXPECT_FALSE(entry.transcriptAITitle);
       EXPECT_FALSE(home.store->observations().at(one).scheduledWake);
     }},
    {"DesktopReleaseMarker",
     [](Home& home) {
       return fs::path(home.files.transcriptPath("/w/gone", "gone")).parent_path() /
              "gone.desktop-released.json";
     },
     [](Registry& registry) { registry.upsert(endedClaude("gone")); },
     [](Home& home, const fs::path&) { EXPECT_TRUE(home.entries().contains("gone")); }},
    {"DesktopAppSessionFile",
     [](Home& home) {
       home.files.liveRecord(100, one, "/w/one", "busy");
       return home.files.appSessions() / "account/workspace" / ("local_" + one + ".json");
     },
     {},
     [](Home& home, const fs::path&) {
       // Not a project session, so shown.
       ASSERT_EQ(home.store->friends.value().size(), 1u);
       EXPECT_EQ(home.store->screenedCount.value(), 0);
     }},
    {"Rollout",
     [](Home& home) {
       const fs::path rollout = home.files.codex() / "sessions/2024/rollout-t1.jsonl";
       home.files.codexThreads(threadRow("t1", "'" + rollout.string() + "'"));
       return rollout;
     },
     {},
     [](Home& home, const fs::path&) {
       EXPECT_EQ(home.store->codexSource.value(), CodexSourceStatus::ok);
       EXPECT_TRUE(home.entries().contains(codexKey("t1")));
     }},
    {"ThreadDatabase",
     [](Home& home) { return home.files.codex() / "state_5.sqlite"; },
     {},
     expectThreadsUnreadable},
    {"ThreadDatabaseSharedMemory",
     [](Home& home) {
       // Beside its log, a database in write-ahead mode is read through this file too.
       const std::string database = threadsInWriteAheadMode(home);
       writeFile(database + "-wal", "");
       return fs::path(database + "-shm");
     },
     {},
     expectThreadsUnreadable},
    {"ThreadDatabaseWriteAheadLog",
     [](Home& home) { return fs::path(threadsInWriteAheadMode(home) + "-wal"); },
     {},
     expectThreadsUnreadable},
    {"GoalDatabase",
     [](Home& home) {
       home.files.codexThreads(threadRow("t1"));
       return home.files.codex() / "goals_1.sqlite";
     },
     {},
     [](Home& home, const fs::path&) {
       EXPECT_EQ(home.store->codexSource.value(), CodexSourceStatus::ok);
       EXPECT_FALSE(home.store->observations().at(codexKey("t1")).codexGoalActive);
     }},
    {"Registry",
     [](Home& home) {
       home.files.liveRecord(100, one, "/w/one", "busy");
       return home.files.support() / "registry.json";
     },
     {},
     [](Home&, const fs::path& pipe) {
       // Set aside like any registry that cannot be read, never deleted, and written afresh.
       EXPECT_TRUE(isPipe(pipe.string() + ".corrupt-" + std::to_string(std::int64_t(t0))));
       EXPECT_TRUE(fs::is_regular_file(pipe));
       EXPECT_NE(readFile(pipe).find(one), std::string::npos);
     }},
    {"HookEventLog",
     [](Home& home) {
       home.files.liveRecord(100, one, "/w/one", "busy");
       return home.files.support() / "hook-events.jsonl";
     },
     {},
     [](Home& home, const fs::path& pipe) {
       EXPECT_FALSE(home.store->lastCodexHookEventAt.value());
       EXPECT_FALSE(home.entries().at(one).hasCompletedTurn);
       EXPECT_TRUE(isPipe(pipe));
     }},
    {"HookEventOffset",
     [](Home& home) {
       home.files.liveRecord(100, one, "/w/one", "busy");
       home.files.hookEvent(t0 - 1, "Stop", one);
       return home.files.support() / "hook-events.offset";
     },
     {},
     [](Home& home, const fs::path& pipe) {
       // Read from the log's start, committed, and the offset stored as a file again.
       EXPECT_TRUE(home.entries().at(one).hasCompletedTurn);
       EXPECT_EQ(readFile(home.files.support() / "hook-events.jsonl"), "");
       EXPECT_EQ(readFile(pipe), "0");
     }},
};

TEST(NamedPipe, AtAnyPlaceAPassReadsEndsWithinASecondAndReadsAsUnreadable) {
  for (const auto& place : pipedPlaces) {
    SCOPED_TRACE(place.name);
    Home home;
    const fs::path pipe = place.prepare(home);
    makePipe(pipe);
    EXPECT_TRUE(endsWithin(1s, pipe, [&] { home.startAndPass(place.seed); }));
    place.expect(home, pipe);
  }
}

// The agents' hook files are read by the installer and the trust check, not by a pass.
struct PipedHookFile {
  std::string name;
  std::function<std::string(const HookHome&)> place;
  // Runs over the home and checks the refusal.
  std::function<void(const HookHome&)> readAndExpect;
};

void expectInstallRefused(const HookHome& home, HookInstaller installer) {
  const auto refusal = installerError(installer.install());
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->kind, HookInstallerError::Kind::unreadableSettings);
  EXPECT_FALSE(home.exists(home.inSupport("corvel-hook")));
  EXPECT_TRUE(installer.hasOurEntries());
  EXPECT_FALSE(installer.isInstalled());
}

const PipedHookFile pipedHookFiles[] = {
    {"ClaudeSettings", [](const HookHome& home) { return home.settings; },
     [](const HookHome& home) { expectInstallRefused(home, home.claude()); }},
    {"CodexHooks", [](const HookHome& home) { return home.codexHooks; },
     [](const HookHome& home) { expectInstallRefused(home, home.codex()); }},
    {"CodexConfig", [](const HookHome& home) { return home.home + "/.codex/config.toml"; },
     [](const HookHome& home) {
       EXPECT_FALSE(CodexHookTrust::configForApproval(FileSystem::system(),
                                                      home.home + "/.codex/config.toml"));
     }},
};

TEST(NamedPipe, AsAnAgentsHookFileIsRefusedWithinASecondAndLeftAlone) {
  for (const auto& file : pipedHookFiles) {
    SCOPED_TRACE(file.name);
    const HookHome home;
    const fs::path pipe = file.place(home);
    makePipe(pipe);
    EXPECT_TRUE(endsWithin(1s, pipe, [&] { file.readAndExpect(home); }));
    EXPECT_TRUE(isPipe(pipe));
  }
}

}  // namespace
