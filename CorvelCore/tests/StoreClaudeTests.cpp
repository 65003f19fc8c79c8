/*
 * Runs whole store passes over a temporary home and checks what the Claude merge makes of session
 * files, job folders, hook lines and transcripts. A test writes those files, builds a store with
 * make(), moves `now` forward and calls tick(). It then compares the registry in memory, read
 * through StoreTestAccess, with the copy on disk, read through saved(). The two may differ on
 * purpose, since not every change is saved at once. The last tests inject listing errors to show
 * that a folder that cannot be read ends no session.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Claude/TranscriptTitleReader.h"
#include "FailingFileSystem.h"
#include "FakeProcessProbe.h"
#include "FileText.h"
#include "ManualExecutor.h"
#include "Store/CorvelStore.h"
#include "StoreEnvironment.h"
#include "StoreTestAccess.h"
#include "TempDir.h"

namespace {

using Json = nlohmann::json;

// 2023-11-14T22:13:20Z, which makes the job time 22:00:00 used below equal to t0 - 800.
constexpr double t0 = 1'700'000'000;
const std::string live = "11111111-aaaa-4aaa-8aaa-111111111111";
const std::string background = "22222222-bbbb-4bbb-8bbb-222222222222";

// A home with Claude Code's folders and the app's support folder, and a store built on it.
class StoreClaude : public ::testing::Test {
 protected:
  // `projectsDir` is read here, so a test has to set it before the call. The executor is not
  // drained; what the constructor queues runs with the first tick().
  std::unique_ptr<CorvelStore> make(FileSystem& files = FileSystem::system()) {
    auto env = storeEnvironment(dir.path(), [this] { return now; });
    env.probe = probe;
    env.projectsDir = projectsDir;
    return std::make_unique<CorvelStore>(std::move(env), executor, files);
  }

  void tick(CorvelStore& store) {
    store.tick();
    // The manual executor runs nothing by itself, so the results of the pass are there only after
    // this.
    executor.drain();
  }

  // The file is named after the pid and also carries it inside. Writing the same pid again
  // replaces the earlier file.
  void writeSession(std::int32_t pid, Json fields) {
    std::filesystem::create_directories(dir / "claude/sessions");
    fields["pid"] = pid;
    writeFile(dir / ("claude/sessions/" + std::to_string(pid) + ".json"), fields.dump());
  }
  void removeSession(std::int32_t pid) {
    std::filesystem::remove(dir / ("claude/sessions/" + std::to_string(pid) + ".json"));
  }
  void writeJob(const std::string& shortId, const Json& state) {
    std::filesystem::create_directories(dir / ("claude/jobs/" + shortId));
    writeFile(dir / ("claude/jobs/" + shortId + "/state.json"), state.dump());
  }
  // Writes the hook file's line format: the time, a tab, then the event as JSON. Lines are
  // appended, so their order is the order of the calls.
  void appendHookLine(double at, const Json& fields) {
    std::filesystem::create_directories(dir / "support");
    std::ofstream(dir / "support/hook-events.jsonl", std::ios::app)
        << std::to_string(at) << '\t' << fields.dump() << '\n';
  }

  Json saved(const std::string& id) const {
    for (const auto& item : Json::parse(readFile(dir / "support/registry.json")))
      if (item["id"] == id) return item;
    // A null result means that the saved file has no record of this id.
    return nullptr;
  }

  TempDir dir;
  Instant now{t0};
  ManualExecutor executor;
  std::shared_ptr<FakeProcessProbe> probe =
      std::make_shared<FakeProcessProbe>(std::set<std::int32_t>{42}, Instant(t0 - 86'400));
  std::optional<std::filesystem::path> projectsDir;
};

TEST_F(StoreClaude, TicksCreateNameUpdateAndEndClaudeRecordsAndSaveThem) {
  // `startedAt` is in milliseconds, hence the factor 1000.
  writeSession(42, {{"sessionId", live},
                    {"cwd", "/work/app"},
                    {"name", "fix the login"},
                    {"status", "busy"},
                    {"startedAt", (t0 - 60) * 1000}});
  // The name equals the job's folder name, and `cwd` ends in a slash; the derived name must still
  // come out as "nightly".
  writeJob("a1b2c3d4", {{"sessionId", background},
                        {"name", "a1b2c3d4"},
                        {"cwd", "/work/nightly/"},
                        {"state", "done"},
                        {"updatedAt", "2023-11-14T22:00:00Z"}});
  appendHookLine(
      t0 - 5,
      {{"hook_event_name", "StopFailure"}, {"session_id", live}, {"message", "rate limited"}});
  // This event makes the background session end as userEnded. A later test has a finished job
  // without it, and that one ends as vanished.
  appendHookLine(t0 - 4, {{"hook_event_name", "SessionEnd"}, {"session_id", background}});
  auto store = make();
  tick(*store);

  const SessionEntry running = StoreTestAccess::registry(*store).entries().at(live);
  EXPECT_EQ(running.name, "fix the login");
  EXPECT_EQ(running.lastPid, 42);
  // The work counts from the pass that first saw the session busy, not from its start 60 s
  // earlier.
  EXPECT_EQ(running.workingSince, now);
  EXPECT_EQ(running.troubleMessage, std::nullopt);  // the work that began cleared it
  EXPECT_TRUE(running.character);
  const SessionEntry job = StoreTestAccess::registry(*store).entries().at(background);
  EXPECT_EQ(job.name, "nightly");  // the short id says nothing: the folder's name instead
  EXPECT_TRUE(job.nameDerived);
  EXPECT_EQ(job.origin, SessionOrigin::background);
  EXPECT_EQ(job.endedAt, Instant(t0 - 800));  // 2023-11-14T22:00:00Z
  EXPECT_EQ(job.endReason, EndReason::userEnded);
  EXPECT_EQ(saved(live)["name"], "fix the login");
  EXPECT_EQ(saved(background)["endReason"], "userEnded");
  EXPECT_EQ(readFile(dir / "support/hook-events.jsonl"), "");  // committed and compacted

  const auto& friends = store->friends.value();
  const auto shown = std::ranges::find(friends, live, &Friend::id);
  // Stops before `shown` is dereferenced below if the session is not among the friends.
  ASSERT_NE(shown, friends.end());
  EXPECT_EQ(toString(shown->state.kind()), "working");  // from this pass's observation

  // An end takes two passes. The first without the session file, at t0 + 2, only marks the death
  // as pending; the second, at t0 + 4, confirms it and gives the end its time.
  removeSession(42);
  now = now + 2;
  tick(*store);
  EXPECT_TRUE(saved(live)["deathPending"].get<bool>());
  now = now + 2;
  tick(*store);
  EXPECT_EQ(saved(live)["endReason"], "vanished");
  EXPECT_EQ(saved(live)["endedAt"].get<double>(), t0 + 4);
}

TEST_F(StoreClaude, ASessionSeenAliveEveryPassIsSavedOnlyUnderTheLivenessRule) {
  writeSession(42, {{"sessionId", live}, {"cwd", "/work/app"}, {"status", "waiting"}});
  auto store = make();
  tick(*store);
  EXPECT_EQ(saved(live)["lastSeenAlive"].get<double>(), t0);

  // After 10 s the time in memory moves on, but the saved one stays at t0, so a living session
  // does not cause a write in each pass.
  now = now + 10;
  tick(*store);
  EXPECT_EQ(StoreTestAccess::registry(*store).entries().at(live).lastSeenAlive, now);
  EXPECT_EQ(saved(live)["lastSeenAlive"].get<double>(), t0);

  // Now 30 s have gone by since the saved time, and the new one is written.
  now = now + 20;
  tick(*store);
  EXPECT_EQ(saved(live)["lastSeenAlive"].get<double>(), t0 + 30);
}

TEST_F(StoreClaude, CodexEventsDoNotReachTheClaudeMerge) {
  writeSession(42, {{"sessionId", live}, {"status", "waiting"}});
  // The event carries the id of the living Claude session, so the provider field is all that keeps
  // it away from that record.
  appendHookLine(t0 - 1,
                 {{"hook_event_name", "Stop"}, {"session_id", live}, {"provider", "codex"}});
  auto store = make();
  tick(*store);
  EXPECT_FALSE(StoreTestAccess::registry(*store).entries().at(live).hasCompletedTurn);
}

TEST_F(StoreClaude, TitlesComeFromTheTranscriptWhenThereIsAProjectsFolder) {
  projectsDir = dir.path() / "claude/projects";
  // The path is built from the same `cwd` as the session file below; with another folder the title
  // reader would look elsewhere.
  const std::string transcript =
      TranscriptTitleReader::transcriptURL(projectsDir->string(), "/work/app", live);
  std::filesystem::create_directories(std::filesystem::path(transcript).parent_path());
  writeFile(transcript,
            Json({{"type", "custom-title"}, {"customTitle", "Login work"}}).dump() + "\n");
  writeSession(42, {{"sessionId", live}, {"cwd", "/work/app"}, {"status", "waiting"}});
  auto store = make();
  tick(*store);
  EXPECT_EQ(StoreTestAccess::registry(*store).entries().at(live).transcriptCustomTitle,
            "Login work");
}

TEST_F(StoreClaude, WithoutAProjectsFolderTheStoredTitlesStay) {
  writeSession(42, {{"sessionId", live}, {"cwd", "/work/app"}, {"status", "waiting"}});
  auto store = make();
  // Put in before the first tick, so the pass merges into an existing record. With no projects
  // folder given it must leave the stored title alone, not clear it.
  StoreTestAccess::registry(*store).upsert(
      SessionEntry{.id = live,
                   .firstSeen = Instant(t0),
                   .lastSeenAlive = Instant(t0),
                   .transcriptCustomTitle = std::string("kept")});
  tick(*store);
  EXPECT_EQ(StoreTestAccess::registry(*store).entries().at(live).transcriptCustomTitle, "kept");
}

TEST_F(StoreClaude, FoldersThatCannotBeListedEndNothingUntilTheyCanBeListedAgain) {
  writeSession(42, {{"sessionId", live}, {"status", "waiting"}});
  FailingFileSystem files;
  auto store = make(files);
  tick(*store);
  removeSession(42);
  // Written while the old listing is still the last one seen, so the job must stay unknown until
  // its folder can be listed.
  writeJob("a1b2c3d4", {{"sessionId", background}, {"state", "done"}});

  files.fail(FileSystem::Call::listDirectory, EACCES);
  // Two passes without the file are enough to end a session when the folders can be listed, so
  // three failing ones show that they do not count.
  for (int pass = 0; pass < 3; ++pass) {
    now = now + 2;
    tick(*store);
  }
  EXPECT_FALSE(StoreTestAccess::registry(*store).entries().at(live).endedAt);
  EXPECT_FALSE(StoreTestAccess::registry(*store).entries().at(live).deathPending);
  EXPECT_FALSE(StoreTestAccess::registry(*store).entries().contains(background));

  files.heal(FileSystem::Call::listDirectory);
  now = now + 2;
  tick(*store);
  // The first good listing only marks the death as pending, which shows that the failed passes
  // were not added up.
  EXPECT_TRUE(StoreTestAccess::registry(*store).entries().at(live).deathPending);
  // The finished job is new to the store and has no SessionEnd event, so its record is created and
  // ended in the same pass.
  EXPECT_EQ(StoreTestAccess::registry(*store).entries().at(background).endReason,
            EndReason::vanished);
}

TEST_F(StoreClaude, AnUnlistableJobsFolderEndsNoBackgroundSession) {
  writeJob("a1b2c3d4", {{"sessionId", background}, {"state", "running"}});
  writeSession(7, {{"sessionId", background}, {"kind", "bg"}, {"status", "busy"}});
  // Replaces the whole set, so 7 is alive and the fixture's 42 no longer is.
  probe->edit([](FakeProcessProbe::Tables& t) { t.alive = {7}; });
  FailingFileSystem files;
  auto store = make(files);
  tick(*store);
  // The record has to be tied to its job folder first, or the rest of the test would not depend on
  // the jobs listing.
  ASSERT_EQ(StoreTestAccess::registry(*store).entries().at(background).jobShortId, "a1b2c3d4");
  removeSession(7);

  files.fail(FileSystem::Call::listDirectory, EACCES, 1);  // the sessions folder lists, jobs not
  now = now + 2;
  tick(*store);
  files.heal(FileSystem::Call::listDirectory);
  // The session file is gone, but the job might still exist in the folder that could not be read,
  // so no death is noted.
  EXPECT_FALSE(StoreTestAccess::registry(*store).entries().at(background).deathPending);

  // Now both folders can be listed and neither knows the session, which is enough to mark the
  // death.
  std::filesystem::remove_all(dir / "claude/jobs/a1b2c3d4");
  now = now + 2;
  tick(*store);
  EXPECT_TRUE(StoreTestAccess::registry(*store).entries().at(background).deathPending);
}

}  // namespace
