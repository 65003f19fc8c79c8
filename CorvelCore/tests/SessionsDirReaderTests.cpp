/*
 * Feeds session files, written to a temporary folder or given as JSON text, to SessionsDirReader
 * and checks the records and failures that come back. read() lists the folder, picks the .json
 * files and puts each into either records or unreadable; a folder that cannot be listed sets
 * folderUnlistable instead. The parse tests skip the disk and check which members a record needs,
 * how leniently numbers and times are taken, and what becomes of a member of the wrong type. The
 * last test covers how a record derives its origin and its scripted flag.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Claude/SessionsDirReader.h"
#include "FailingFileSystem.h"
#include "FileText.h"
#include "NestedJSON.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::optional<LiveSessionRecord> parsed(const std::string& json) {
  // The JSON library throws on malformed text, so a typo in a test shows up as an exception and
  // not as an empty result that could pass for a refusal.
  return SessionsDirReader::parse(nlohmann::json::parse(json));
}

std::string sessionFile(const std::string& members) {
  // The pid and the session id are the two members a record cannot do without. The comma is added
  // only when more members follow, as a trailing one would make the JSON invalid.
  return R"({"pid": 42, "sessionId": "s")" + (members.empty() ? "" : ", " + members) + "}";
}

TEST(SessionsDirReader, AMissingFolderOrAFileInItsPlaceIsEmptyAndNotUnlistable) {
  TempDir temp;
  writeFile(temp / "file", "");
  for (const char* name : {"absent", "file"}) {
    const auto snapshot = SessionsDirReader(temp / name).read();
    // Equality with a default snapshot also shows that the flag is off, which keeps "no sessions"
    // apart from "could not look".
    EXPECT_EQ(snapshot, SessionsSnapshot{}) << name;
  }
}

TEST(SessionsDirReader, AFolderThatCannotBeListedIsFlaggedWithEmptyLists) {
  TempDir temp;
  fs::create_directory(temp / "sessions");
  // A valid file is present, so the empty lists below come from the failed listing and not from an
  // empty folder.
  writeFile(temp / "sessions/1.json", sessionFile(""));
  FailingFileSystem files;
  files.fail(FileSystem::Call::listDirectory, EACCES);
  const auto injected = SessionsDirReader(temp / "sessions", files).read();
  EXPECT_TRUE(injected.folderUnlistable);
  EXPECT_TRUE(injected.records.empty());
  EXPECT_TRUE(injected.unreadable.empty());

  // A link to itself cannot be resolved, which is a real error other than "not found" or "not a
  // directory". Unlike removed permissions, it also fails for a user with root rights.
  fs::create_symlink(temp / "loop", temp / "loop");
  const auto loop = SessionsDirReader(temp / "loop").read();
  EXPECT_TRUE(loop.folderUnlistable);
  EXPECT_TRUE(loop.records.empty());
}

TEST(SessionsDirReader, ReadsOnlyJsonFilesInNameOrder) {
  TempDir temp;
  writeFile(temp / "b.json", R"({"pid": 2, "sessionId": "b"})");
  writeFile(temp / "a.json", R"({"pid": 1, "sessionId": "a"})");
  writeFile(temp / ".c.json", R"({"pid": 3, "sessionId": "hidden"})");
  writeFile(temp / "notes.txt", "not json");
  writeFile(temp / "x.JSON", R"({"pid": 4, "sessionId": "x"})");
  writeFile(temp / "y.json.bak", R"({"pid": 5, "sessionId": "y"})");
  const auto snapshot = SessionsDirReader(temp.path()).read();
  Strings ids;
  for (const auto& record : snapshot.records) ids.push_back(record.sessionId);
  // The order is by character value, where "." comes before the letters, so ".c.json" is first and
  // being a dot file does not exclude it. The extension has to be exactly .json at the end:
  // "x.JSON" and "y.json.bak" are passed over, and are not reported as unreadable either.
  EXPECT_EQ(ids, (Strings{"hidden", "a", "b"}));
  EXPECT_TRUE(snapshot.unreadable.empty());
  EXPECT_FALSE(snapshot.folderUnlistable);
}

TEST(SessionsDirReader, FilesThatMakeNoRecordAreReportedByBaseNameInReadOrder) {
  TempDir temp;
  writeFile(temp / "10.json", "[1, 2]");
  writeFile(temp / "11.json", "null");
  writeFile(temp / "12.json", R"({"pid": 12, "sessionId": )");
  writeFile(temp / "13.json", R"({"pid": 13})");
  writeFile(temp / "14.json", R"({"pid": 14, "sessionId": 7})");
  writeFile(temp / "15.json", "");
  // The padding alone is 1,048,576 characters, so the file is slightly over 1 MiB. Its JSON is
  // valid; the size is what rules it out.
  writeFile(temp / "16.json", sessionFile(R"("pad": ")" + std::string(1'048'576, 'x') + "\""));
  writeFile(temp / "17.json", sessionFile(""));
  // A directory passes the name check but cannot be read as a file, so it is reported and not
  // silently skipped.
  fs::create_directory(temp / "18.json");
  // Well-formed JSON again, refused for the depth of its nesting.
  writeFile(temp / "19.json", sessionFile(R"("deep": )" + nestedArrays(64)));
  const auto snapshot = SessionsDirReader(temp.path()).read();
  // Only 17 is absent from the list, being the one file that makes a record.
  EXPECT_EQ(snapshot.unreadable, (Strings{"10", "11", "12", "13", "14", "15", "16", "18", "19"}));
  ASSERT_EQ(snapshot.records.size(), 1u);
  // The pid comes from the file's contents, 42, and not from its name, 17.
  EXPECT_EQ(snapshot.records[0].pid, 42);
}

TEST(SessionsDirReader, AFileThatCannotBeReadIsUnreadable) {
  TempDir temp;
  writeFile(temp / "7.json", sessionFile(""));
  FailingFileSystem files;
  files.fail(FileSystem::Call::read, EIO);
  const auto snapshot = SessionsDirReader(temp.path(), files).read();
  // The contents would have parsed, so the report comes from the failed read alone.
  EXPECT_EQ(snapshot.unreadable, Strings{"7"});
  EXPECT_TRUE(snapshot.records.empty());
}

TEST(SessionsDirReaderParse, ThePidIsALenientIntegerThatFitsThirtyTwoBits) {
  // Text is trimmed and read as a number, and a fraction is cut off, so 123.9 gives 123; booleans
  // and arrays do not count as numbers. A value out of range is refused, not wrapped: 2147483648
  // is one past the largest, and 4294967296 would turn into 0 if only its low 32 bits were kept.
  const struct {
    const char* pid;
    std::optional<std::int32_t> expected;
  } cases[] = {
      {"123", 123},
      {"\" 123 \"", 123},
      {"123.9", 123},
      {"-5", -5},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"true", {}},
      {"\"abc\"", {}},
      {"4294967296", {}},
      {"2147483648", {}},
      {"null", {}},
      {"[1]", {}},
  };
  for (const auto& c : cases) {
    // Written out here because sessionFile already carries a pid of its own.
    const auto record = parsed(std::string(R"({"sessionId": "s", "pid": )") + c.pid + "}");
    // A pid that cannot be used costs the whole record, so a missing record is mapped to the same
    // empty value as the expected pid.
    EXPECT_EQ(record ? std::optional(record->pid) : std::nullopt, c.expected) << c.pid;
  }
  EXPECT_EQ(parsed(R"({"sessionId": "s"})"), std::nullopt);
}

TEST(SessionsDirReaderParse, ReadsEveryMemberOfAFullFile) {
  const auto record = parsed(R"({
    "pid": 4242, "procStart": "Mon May  6 10:00:00 2024", "sessionId": "abc", "cwd": "/home/me/app",
    "name": "fix tests", "nameSource": "derived", "kind": "interactive", "entrypoint": "cli",
    "status": "waiting", "waitingFor": "approve Bash", "statusUpdatedAt": 1700000000123,
    "startedAt": "1700000000000", "bridgeSessionId": "bridge-1", "extra": {"ignored": true}})");
  // The initializers follow the order of the struct's members, so this list has to change along
  // with them. The unknown "extra" member leaves no trace, and startedAt, given as text in
  // milliseconds, becomes 1,700,000,000 seconds.
  const LiveSessionRecord expected{4242,
                                   "Mon May  6 10:00:00 2024",
                                   "abc",
                                   "/home/me/app",
                                   "fix tests",
                                   "derived",
                                   "interactive",
                                   "cli",
                                   LiveStatus::waiting,
                                   "approve Bash",
                                   Instant::fromMillis(1700000000123),
                                   Instant(1'700'000'000),
                                   "bridge-1"};
  EXPECT_EQ(record, expected);
}

TEST(SessionsDirReaderParse, AMemberOfAnotherTypeCountsAsAbsent) {
  const auto record = parsed(sessionFile(
      R"("procStart": true, "cwd": 5, "name": null, "nameSource": [], "kind": {}, "entrypoint": 1,
         "status": 3, "waitingFor": false, "statusUpdatedAt": true, "startedAt": "soon",
         "bridgeSessionId": 9)"));
  // Wrong types in these members drop only the member and the record survives, unlike a bad pid or
  // session id. The result equals a record with nothing but the two required members set.
  EXPECT_EQ(record, (LiveSessionRecord{.pid = 42, .sessionId = "s"}));
  EXPECT_EQ(parsed(sessionFile(""))->cwd, "");
}

// Case matters, and a text outside the known set gives the status unknown without costing the
// record.
TEST(SessionsDirReaderParse, StatusTextsAreExact) {
  EXPECT_EQ(parsed(sessionFile(R"("status": "busy")"))->status, LiveStatus::busy);
  EXPECT_EQ(parsed(sessionFile(R"("status": "Busy")"))->status, LiveStatus::unknown);
  EXPECT_EQ(parsed(sessionFile(R"("status": "asleep")"))->status, LiveStatus::unknown);
}

TEST(SessionsDirReaderParse, TimesAreMillisecondsAsANumberOrAText) {
  // 1700000000123 milliseconds are 1,700,000,000.123 seconds. The .7 in the last value is a part
  // of a millisecond and is dropped; keeping it would give .1237, too far off for
  // EXPECT_DOUBLE_EQ.
  for (const char* value : {"1700000000123", "\"1700000000123\"", "1700000000123.7"}) {
    const auto record = parsed(sessionFile(std::string(R"("statusUpdatedAt": )") + value));
    ASSERT_TRUE(record->statusUpdatedAt) << value;
    EXPECT_DOUBLE_EQ(record->statusUpdatedAt->secondsSince1970(), 1'700'000'000.123) << value;
  }
  EXPECT_EQ(parsed(sessionFile(R"("startedAt": false)"))->startedAt, std::nullopt);
}

// The field is text, so 123456 and "123456" end up equal; a boolean has no such reading and counts
// as absent.
TEST(SessionsDirReaderParse, AProcessStartNumberIsKeptAsItsDecimalText) {
  EXPECT_EQ(parsed(sessionFile(R"("procStart": "123456")"))->procStart, "123456");
  EXPECT_EQ(parsed(sessionFile(R"("procStart": 123456)"))->procStart, "123456");
  EXPECT_EQ(parsed(sessionFile(R"("procStart": false)"))->procStart, std::nullopt);
}

TEST(LiveSessionRecord, OriginComesFromTheEntryPointThenTheKind) {
  // The two entry points for the editor and the desktop app win over any kind. Otherwise bg,
  // daemon and daemon-worker mean background, and everything else here is a terminal session. A
  // session is scripted when its entry point starts with "sdk-" and it is not in the background,
  // so "sdk-ts" with "bg" is not. All comparisons respect case.
  const struct {
    std::optional<std::string> entrypoint;
    std::optional<std::string> kind;
    SessionOrigin origin;
    bool scripted;
  } cases[] = {
      {"claude-vscode", "bg", SessionOrigin::ide, false},
      {"claude-desktop", "daemon", SessionOrigin::desktop, false},
      {"cli", "daemon-worker", SessionOrigin::background, false},
      {{}, "daemon", SessionOrigin::background, false},
      {{}, "bg", SessionOrigin::background, false},
      {"cli", "BG", SessionOrigin::terminal, false},
      {"Claude-VSCode", {}, SessionOrigin::terminal, false},
      {{}, {}, SessionOrigin::terminal, false},
      {"sdk-ts", "bg", SessionOrigin::background, false},
      {"sdk-ts", {}, SessionOrigin::terminal, true},
      {"sdk-", "interactive", SessionOrigin::terminal, true},
      {"SDK-ts", {}, SessionOrigin::terminal, false},
  };
  for (const auto& c : cases) {
    const LiveSessionRecord record{.kind = c.kind, .entrypoint = c.entrypoint};
    EXPECT_EQ(record.origin(), c.origin)
        << c.entrypoint.value_or("-") << " " << c.kind.value_or("-");
    EXPECT_EQ(record.isScripted(), c.scripted)
        << c.entrypoint.value_or("-") << " " << c.kind.value_or("-");
  }
}

}  // namespace
