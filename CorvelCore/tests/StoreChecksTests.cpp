/*
 * Tests the checks that a store pass makes on transcripts and on the Codex thread database:
 * scheduled wake-ups, deleted sessions and titles. Each test fills a registry and a temporary
 * folder, calls one check directly without building a store, and compares the returned sets or the
 * changed observations. The registry and the readers share one FailingFileSystem, which lets a
 * test inject an error or count calls. Many cases differ from a positive case in a single
 * property, so that the property alone explains the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "Store/ClaudePass.h"
#include "Store/DeletedSessions.h"
#include "Store/ScheduledWakes.h"
#include "TempDir.h"
#include "TestDatabase.h"

namespace {

namespace fs = std::filesystem;
using Ids = std::set<std::string>;
using DeletedCheck = DeletedSessions::Check;

// Ends with a semicolon because threads() appends INSERT statements directly to it.
constexpr const char* threadsTable =
    "CREATE TABLE threads (id TEXT PRIMARY KEY, source TEXT, archived INTEGER, cwd TEXT, "
    "updated_at_ms INTEGER);";

const char* const cwd = "/home/kim/app";

// One transcript line holding a wake-up call. The expected wake time is the timestamp plus the
// delay: 10:00:00 and 600 s give 10:10:00.
std::string scheduledWake(const char* timestamp, int delay) {
  return std::string(R"({"type":"assistant","timestamp":")") + timestamp +
         R"(","message":{"role":"assistant","content":[{"type":"tool_use","id":"t1",)"
         R"("name":"ScheduleWakeup","input":{"delaySeconds":)" +
         std::to_string(delay) + "}}]}}\n";
}

void append(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next read.
  std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

// Alive by default; a test that needs a dead process clears `isAlive` on the result.
SessionObservation living(const std::string& id, LiveStatus status) {
  return SessionObservation{.entryId = id,
                            .live = LiveSessionRecord{.pid = 7, .sessionId = id, .status = status},
                            .isAlive = true};
}

class StoreChecks : public ::testing::Test {
 protected:
  std::string projects() const { return dir / "projects"; }

  // Where the session's transcript is expected, with its folder made.
  std::string transcript(const std::string& id, const std::string& folder = cwd) {
    // Asks the reader itself for the path, so the tests follow its mapping from working folder to
    // project folder.
    const auto path = TranscriptTitleReader::transcriptURL(projects(), folder, id);
    fs::create_directories(fs::path(path).parent_path());
    return path;
  }

  void add(const std::string& id, bool ended, SessionProvider provider = SessionProvider::claude) {
    registry.upsert(SessionEntry{.id = id,
                                 .cwd = cwd,
                                 .endedAt = ended ? std::optional(Instant(100)) : std::nullopt,
                                 .provider = provider});
  }

  void addCodex(const std::string& thread, bool confirmed = true) {
    add("codex:" + thread, true, SessionProvider::codex);
    // add() has no parameter for the confirmation, so it is set in a second step.
    registry.update("codex:" + thread, [&](SessionEntry& e) { e.codexConfirmed = confirmed; });
  }

  TranscriptTitleReader titles() {
    // The folder has to exist, so that a test of an unlistable folder fails through the injected
    // error and not because nothing is there.
    fs::create_directories(projects());
    return TranscriptTitleReader(
        projects(), TranscriptTitleReader::storeTailBytes,
        TranscriptTitleReader::storeFullScanLimit, [] { return Instant(100); }, files);
  }

  void threads(const std::string& rows) {
    fs::create_directories(dir / "codex");
    // The database object goes out of scope at the end of this function, before the code under
    // test opens the file. With empty `rows` the table exists but has no threads.
    TestDatabase db(dir / "codex/state_5.sqlite");
    db.execute(std::string(threadsTable) + rows);
  }

  // Makes the folder but no database, so without a call to threads() the check meets a Codex
  // folder that lacks its thread table.
  std::optional<std::string> codexDir() {
    fs::create_directories(dir / "codex");
    return dir / "codex";
  }

  TempDir dir;
  FailingFileSystem files;
  // Built from `files` and `dir`, so it must stay declared after them.
  Registry registry{files, dir / "registry.json", [] { return Instant(100); }};
};

TEST_F(StoreChecks, WakeUpsAreReadOnlyForQuietLivingClaudeSessions) {
  const auto wake = scheduledWake("2024-05-01T10:00:00Z", 600);
  // All seven get the same transcript with a wake-up in it, so a session left without one was
  // excluded by its state and not by a lacking file.
  for (const char* id : {"shell", "idle", "busy", "waiting", "dead", "codex", "unknown"})
    writeFile(transcript(id), wake);
  for (const char* id : {"shell", "idle", "busy", "waiting", "dead"}) add(id, false);
  // Has a living, idle observation like "idle" and differs in its provider. "unknown" is observed
  // too but gets no registry entry.
  add("codex", false, SessionProvider::codex);
  auto dead = living("dead", LiveStatus::idle);
  dead.isAlive = false;
  Reconciler::Observations observations{{"shell", living("shell", LiveStatus::shell)},
                                        {"idle", living("idle", LiveStatus::idle)},
                                        {"busy", living("busy", LiveStatus::busy)},
                                        {"waiting", living("waiting", LiveStatus::waiting)},
                                        {"dead", dead},
                                        {"codex", living("codex", LiveStatus::idle)},
                                        {"unknown", living("unknown", LiveStatus::idle)}};
  // Kept to show that an excluded observation stays equal as a whole, not just in its wake field.
  const auto before = observations;
  ScheduledWakeReader reader(files);
  ScheduledWakes::read(observations, registry, projects(), reader);

  const Instant expected(1714558200);  // 10:10 UTC
  EXPECT_EQ(observations["shell"].scheduledWake, expected);
  EXPECT_EQ(observations["idle"].scheduledWake, expected);
  for (const char* id : {"busy", "waiting", "dead", "codex", "unknown"})
    EXPECT_EQ(observations[id], before.at(id)) << id;
}

TEST_F(StoreChecks, WakeUpsTakeTheSizeTheTitlesSawThisPassAndSeeATranscriptThatGrew) {
  const auto path = transcript("idle");
  writeFile(path, scheduledWake("2024-05-01T10:00:00Z", 600));
  add("idle", false);
  auto titles = this->titles();
  ScheduledWakeReader reader(files);
  // Imitates a store pass: the titles look at the transcript first, then the wake reader is given
  // the same title reader. The observations are new each time, so a wake time must come from the
  // reader and not from an earlier pass.
  const auto pass = [&] {
    titles.beginPass();
    titles.titles(cwd, "idle");
    Reconciler::Observations observations{{"idle", living("idle", LiveStatus::idle)}};
    ScheduledWakes::read(observations, registry, projects(), reader, &titles);
    return observations.at("idle").scheduledWake;
  };
  EXPECT_EQ(pass(), Instant(1714558200));  // 10:10 UTC
  // Counted after the first pass, so the next one shows the cost of an unchanged file: a single
  // stat serves both the titles and the wake reader.
  const int stats = files.calls(FileSystem::Call::stat);
  EXPECT_EQ(pass(), Instant(1714558200));
  EXPECT_EQ(files.calls(FileSystem::Call::stat), stats + 1) << "one stat of the transcript";

  // The added line makes the file larger, and that pass must already return the newer call:
  // 11:00:00 plus 60 s.
  append(path, scheduledWake("2024-05-01T11:00:00Z", 60));
  EXPECT_EQ(pass(), Instant(1714561260));  // 11:01 UTC, at once
  // A pass whose titles did not look at the transcript has the wake reader look itself.
  titles.beginPass();
  append(path, scheduledWake("2024-05-01T12:00:00Z", 60));
  Reconciler::Observations observations{{"idle", living("idle", LiveStatus::idle)}};
  ScheduledWakes::read(observations, registry, projects(), reader, &titles);
  // 12:01 UTC, from the line added after beginPass(). An answer remembered from the previous pass
  // would still be 11:01.
  EXPECT_EQ(observations.at("idle").scheduledWake, Instant(1714564860));
}

// Two ways to have no wake-up: "plain" has a transcript without the call, "none" has no
// transcript. Both stay empty without an error.
TEST_F(StoreChecks, AnIdleSessionWithoutAScheduledCallOrTranscriptGetsNone) {
  writeFile(transcript("plain"), R"({"type":"user","message":{"content":"hi"}})"
                                 "\n");
  add("plain", false);
  add("none", false);
  Reconciler::Observations observations{{"plain", living("plain", LiveStatus::idle)},
                                        {"none", living("none", LiveStatus::idle)}};
  ScheduledWakeReader reader(files);
  ScheduledWakes::read(observations, registry, projects(), reader);
  EXPECT_EQ(observations["plain"].scheduledWake, std::nullopt);
  EXPECT_EQ(observations["none"].scheduledWake, std::nullopt);
}

TEST_F(StoreChecks, AnIdThatCannotBeAFileNameReadsNoTranscript) {
  const auto wake = scheduledWake("2024-05-01T10:00:00Z", 600);
  // Where each id would lead if it went into the path unchecked.
  fs::create_directories(fs::path(transcript("a")).parent_path() / "a");
  // Target of the first id: from the session's project folder, "a/../../x" climbs one level up and
  // ends at x.jsonl in the projects folder.
  writeFile(dir / "projects/x.jsonl", wake);
  writeFile(fs::path(transcript("a")).parent_path() / "a", wake);
  writeFile(transcript("a\x01"), wake);
  // A path separator, an embedded NUL and a control character. The explicit length 3 keeps the
  // NUL, where a plain literal would end after "a".
  const std::string ids[] = {"a/../../x", std::string("a\0b", 3), "a\x01"};
  Reconciler::Observations observations;
  for (const auto& id : ids) {
    add(id, false);
    observations[id] = living(id, LiveStatus::idle);
  }
  ScheduledWakeReader reader(files);
  // An unchanged count proves that no file was opened at all; an empty wake time alone could also
  // come from a file that was opened and held nothing.
  const int opensBefore = files.calls(FileSystem::Call::open);
  ScheduledWakes::read(observations, registry, projects(), reader);
  EXPECT_EQ(files.calls(FileSystem::Call::open), opensBefore);
  for (const auto& id : ids) EXPECT_EQ(observations[id].scheduledWake, std::nullopt);
}

// No result at all means that nothing could be checked. The next test expects an empty Check
// instead, because there a reader was given but could not list its folder.
TEST_F(StoreChecks, NeitherReaderNorFolderMeansNoCheck) {
  add("s", true);
  EXPECT_EQ(DeletedSessions::lookFor(registry, nullptr, {}, std::nullopt, files), std::nullopt);
}

TEST_F(StoreChecks, AnUnlistableProjectsFolderChecksNoClaudeSession) {
  add("s", true);
  auto reader = titles();
  // Without a listing a transcript cannot be called missing, so "s" must appear in neither set.
  files.fail(FileSystem::Call::listDirectory, EACCES);
  EXPECT_EQ(DeletedSessions::lookFor(registry, &reader, {}, std::nullopt, files), DeletedCheck{});
}

TEST_F(StoreChecks, EndedClaudeSessionsWithoutATranscriptAreMissing) {
  add("gone", true);
  add("kept", true);
  writeFile(transcript("kept"), "{}\n");
  add("elsewhere", true);
  // This transcript lies under another working folder than the entry's `cwd`, yet the session must
  // not count as missing.
  writeFile(transcript("elsewhere", "/somewhere/else"), "{}\n");
  add("running", false);
  add("job", true);
  add("moved", true);
  // A session that moved to another id is left out of the check, as are the running one and "job",
  // which is in the keep set.
  registry.update("moved", [](SessionEntry& e) { e.movedTo = "kept"; });
  add("", true);
  add("a/b", true);
  add("c\x01", true);
  auto reader = titles();
  const auto check = DeletedSessions::lookFor(registry, &reader, {"job"}, std::nullopt, files);
  ASSERT_TRUE(check);
  // Ids that cannot be file names count as checked but not as missing. That leaves "gone" as the
  // one id whose transcript was looked for and not found.
  EXPECT_EQ(check->checked, (Ids{"", "a/b", "c\x01", "elsewhere", "gone", "kept"}));
  EXPECT_EQ(check->missing, Ids{"gone"});
}

// An archived thread counts as missing just like a deleted row. Of five entries the unconfirmed
// and the open one are not checked, and of the remaining three only "live" has an unarchived
// thread.
TEST_F(StoreChecks, ConfirmedEndedCodexSessionsAreCheckedAgainstLiveThreads) {
  threads(
      "INSERT INTO threads VALUES ('live', 'cli', 0, '/w', 1);"
      "INSERT INTO threads VALUES ('archived', 'cli', 1, '/w', 1);");
  addCodex("live");
  addCodex("archived");
  addCodex("deleted");
  addCodex("unconfirmed", false);
  add("codex:open", false, SessionProvider::codex);
  // Claude's keep set does not apply to Codex sessions.
  const auto check =
      DeletedSessions::lookFor(registry, nullptr, {"codex:archived"}, codexDir(), files);
  ASSERT_TRUE(check);
  EXPECT_EQ(check->checked, (Ids{"codex:archived", "codex:deleted", "codex:live"}));
  EXPECT_EQ(check->missing, (Ids{"codex:archived", "codex:deleted"}));
}

// An existing but empty table is a valid answer, so both sessions are missing. The next test has
// no database, which answers nothing, so there the check stays empty.
TEST_F(StoreChecks, WithNoLiveThreadAtAllEveryCheckedCodexSessionIsMissing) {
  threads("");
  addCodex("a");
  addCodex("b");
  const auto check = DeletedSessions::lookFor(registry, nullptr, {}, codexDir(), files);
  EXPECT_EQ(check,
            (DeletedCheck{.checked = {"codex:a", "codex:b"}, .missing = {"codex:a", "codex:b"}}));
}

TEST_F(StoreChecks, WithoutAThreadDatabaseNoCodexSessionIsChecked) {
  addCodex("a");
  EXPECT_EQ(DeletedSessions::lookFor(registry, nullptr, {}, codexDir(), files), DeletedCheck{});
}

TEST_F(StoreChecks, AThreadIdReachesSQLiteOnlyAsAValue) {
  threads(
      "INSERT INTO threads VALUES ('live', 'cli', 0, '/w', 1);"
      "INSERT INTO threads VALUES ('other', 'cli', 0, '/w', 1);");
  // Pasted into the query text, this id would close the quoted value, and OR 1=1 would match every
  // row. Bound as a value it matches none, so it is reported missing while "live" is not.
  const std::string sly = "x') OR 1=1 --";
  addCodex(sly);
  addCodex("live");
  const auto check = DeletedSessions::lookFor(registry, nullptr, {}, codexDir(), files);
  EXPECT_EQ(check,
            (DeletedCheck{.checked = {"codex:" + sly, "codex:live"}, .missing = {"codex:" + sly}}));
}

TEST_F(StoreChecks, DeletedInTheClaudeAppAreEndedClaudeSessionsWithARemovalNote) {
  // Puts a removal note with the reason "delete" where the session's transcript would lie.
  const auto noteFor = [&](const std::string& id) {
    writeFile(fs::path(transcript(id)).parent_path() / (id + ".desktop-released.json"),
              R"({"reason":"delete"})");
  };
  // These five start out the same, ended and with a note; the updates below then make "running"
  // and "moved" differ.
  for (const char* id : {"deleted", "job", "running", "moved", "s\x01"}) {
    add(id, true);
    noteFor(id);
  }
  registry.update("running", [](SessionEntry& e) { e.endedAt = std::nullopt; });
  registry.update("moved", [](SessionEntry& e) { e.movedTo = "deleted"; });
  addCodex("codexnote");
  noteFor("codex:codexnote");
  add("present", true);
  noteFor("present");
  // A transcript that is still there outweighs the note.
  writeFile(transcript("present"), "{}\n");
  add("otherReason", true);
  writeFile(fs::path(transcript("otherReason")).parent_path() / "otherReason.desktop-released.json",
            R"({"reason":"archive"})");

  // Only "deleted" passes every condition. The others drop out through the keep set, a missing
  // end, a move, an id unfit for a file name, the Codex provider, an existing transcript or
  // another reason.
  EXPECT_EQ(DeletedSessions::inClaudeApp(registry, projects(), {"job"}, files), Ids{"deleted"});
}

TEST_F(StoreChecks, TitlesAreReadOnlyForIdsThatCanBeFileNames) {
  const std::string title = R"({"type":"custom-title","customTitle":"Login work"})"
                            "\n";
  writeFile(transcript("plain"), title);
  // Holds the same title as "plain", so the empty result for this id comes from the id and not
  // from the file's content.
  writeFile(transcript("c\x01"), title);
  const auto titlesOf = ClaudePass::titlesFrom(std::make_shared<TranscriptTitleReader>(
      projects(), TranscriptTitleReader::storeTailBytes, TranscriptTitleReader::storeFullScanLimit,
      [] { return Instant(100); }, files));
  EXPECT_EQ(titlesOf(cwd, "plain"), TranscriptTitles{.customTitle = "Login work"});
  EXPECT_EQ(titlesOf(cwd, "c\x01"), std::nullopt);
}

}  // namespace
