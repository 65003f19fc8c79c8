/*
 * Drives a Registry against real files in a temporary folder and checks how it loads, saves, sets
 * damaged files aside and moves records between ids. The fixture fixes the path and the clock, so
 * a typical test writes raw bytes, builds a registry with make(), changes entries in memory,
 * saves, and reads the folder back with savedIds() and setAsideNames(). Failures come from a
 * FailingFileSystem handed to make(), armed before the call under test and healed where a retry
 * should succeed. The RegistryMove tests touch no file, because they call the static moveEntry on
 * a plain map.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "Files/Files.h"
#include "NestedJSON.h"
#include "Session/RegistryRecord.h"
#include "Store/Registry.h"
#include "TempDir.h"

namespace {

using json = nlohmann::json;
using Kind = Registry::SaveResult::Kind;

// Name equals id and both instants are equal, so tests can predict whole records. Pass another
// seen where two records must differ in firstSeen.
SessionEntry entry(const std::string& id, double seen = 1700000000) {
  return SessionEntry{
      .id = id, .name = id, .firstSeen = Instant(seen), .lastSeenAlive = Instant(seen)};
}

json element(const std::string& id) { return toJson(entry(id)); }

class RegistryTest : public ::testing::Test {
 protected:
  // The support folder is not created here. A test that skips writeRegistry starts without it, so
  // save() has to make the folder as well as the file.
  std::string path() const { return dir / "support/registry.json"; }
  void writeRegistry(const std::string& bytes) {
    std::filesystem::create_directories(dir / "support");
    writeFile(path(), bytes);
  }
  Registry make(FileSystem& files = FileSystem::system()) {
    // The lambda reads now through this whenever the registry asks for the time, so the registry
    // must not outlive the fixture. Faults armed on files after this call still reach the
    // registry.
    return Registry(files, path(), [this] { return now; });
  }
  // Returns the ids in file order without sorting, so comparing with a fixed list also checks the
  // order the registry wrote.
  std::vector<std::string> savedIds() const {
    std::vector<std::string> ids;
    for (const auto& item : json::parse(readFile(path()))) ids.push_back(item["id"]);
    return ids;
  }
  std::vector<std::string> setAsideNames() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(dir / "support")) {
      const auto name = item.path().filename().string();
      if (name.starts_with("registry.json.corrupt-")) names.push_back(name);
    }
    // directory_iterator gives names in no specified order, so they are sorted before being
    // compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
  // The fraction matters: set-aside names carry whole seconds, so 1700000100.7 must give
  // 1700000100, and rounding up to 1700000101 would fail the name checks.
  Instant now{1700000100.7};
};

TEST_F(RegistryTest, LoadingTellsDamagedFilesFromAFirstStart) {
  struct Case {
    const char* what;
    std::optional<std::string> bytes;
    std::size_t entries;
    bool corrupt;
  };
  // Damage has degrees. An element without its required members is skipped while both neighbours
  // load, giving 2 entries and the corrupt flag. A repeated id merges into one entry and is no
  // damage. Nesting that is too deep discards the whole file, even its good first element.
  const Case cases[] = {
      {"no file", std::nullopt, 0, false},
      {"empty array", "[]", 0, false},
      {"not JSON", "{oops", 0, true},
      {"object", "{}", 0, true},
      {"good", json::array({element("a"), element("b")}).dump(), 2, false},
      {"bad middle",
       json::array({element("a"), json{{"id", "x"}, {"name", "x"}}, element("b")}).dump(), 2, true},
      {"twice", json::array({element("a"), element("a")}).dump(), 1, false},
      {"nested too deep", "[" + element("a").dump() + "," + nestedArrays(64) + "]", 0, true},
  };
  for (const auto& c : cases) {
    // Clears what the previous case wrote, so that a case without bytes really meets a missing
    // file.
    std::filesystem::remove_all(dir / "support");
    if (c.bytes) writeRegistry(*c.bytes);
    const auto registry = make();
    EXPECT_EQ(registry.entries().size(), c.entries) << c.what;
    EXPECT_EQ(registry.corruptOnDisk(), c.corrupt) << c.what;
    if (c.bytes) {
      EXPECT_EQ(readFile(path()), *c.bytes) << c.what << ": loading never writes";
    }
  }
}

TEST_F(RegistryTest, TheLaterOfTwoElementsWithOneIdWins) {
  auto later = entry("a");
  later.name = "later";
  // Both elements carry the id "a", and the one further along in the array must replace the
  // earlier one.
  writeRegistry(json::array({element("a"), toJson(later)}).dump());
  EXPECT_EQ(make().entries().at("a").name, "later");
}

TEST_F(RegistryTest, UnreadableFilesAreDamagedButAMissingFolderIsNot) {
  FailingFileSystem files;
  // EACCES leaves open whether a file with records is there, so it has to count as damage. ENOTDIR
  // below means the path cannot lead to a file, which is the same as a first start.
  files.fail(FileSystem::Call::open, EACCES);
  EXPECT_TRUE(make(files).corruptOnDisk());
  files.fail(FileSystem::Call::open, ENOTDIR);
  EXPECT_FALSE(make(files).corruptOnDisk());
  std::filesystem::create_directories(path());  // a folder in the file's place
  EXPECT_TRUE(make().corruptOnDisk());
}

TEST_F(RegistryTest, SavesSortedPrivateAndRoundTrips) {
  auto registry = make();
  // A quarter second has an exact binary form, so the reloaded instant can be compared for
  // equality.
  auto b = entry("b", 1700000000.25);
  // The byte 0xff never occurs in valid UTF-8, and the JSON library's dump() throws on it by
  // default, so one such name could otherwise block the whole save.
  b.name = std::string("bad \xff bytes");
  registry.upsert(b);
  // Added after "b" on purpose: insertion order would give b, a, and the saved file must hold a,
  // b.
  registry.upsert(entry("a"));
  EXPECT_EQ(registry.save().kind, Kind::written);
  EXPECT_EQ(savedIds(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(std::filesystem::status(path()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const auto reloaded = make().entries();
  EXPECT_EQ(reloaded.at("b").firstSeen, Instant(1700000000.25));
  EXPECT_EQ(reloaded.at("a"), entry("a"));
  EXPECT_TRUE(setAsideNames().empty());
}

TEST_F(RegistryTest, ADamagedFileIsSetAsideUnderAFreeNameBeforeTheFirstSave) {
  // The middle element has no name, so the file is flagged as damaged although "a" and "b" still
  // load.
  const std::string damaged = json::array({element("a"), json{{"id", "x"}}, element("b")}).dump();
  writeRegistry(damaged);
  // Takes the name that the clock would give, which forces the set-aside file on to the suffix -1
  // and shows that an earlier one is not replaced.
  writeFile(dir / "support/registry.json.corrupt-1700000100", "earlier");
  auto registry = make();
  EXPECT_EQ(registry.save().kind, Kind::written);
  EXPECT_EQ(setAsideNames(), (std::vector<std::string>{"registry.json.corrupt-1700000100",
                                                       "registry.json.corrupt-1700000100-1"}));
  EXPECT_EQ(readFile(dir / "support/registry.json.corrupt-1700000100"), "earlier");
  EXPECT_EQ(readFile(dir / "support/registry.json.corrupt-1700000100-1"), damaged);
  EXPECT_EQ(savedIds(), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(registry.corruptOnDisk());
  // The first save cleared the damage flag, so this one replaces a good file and must not set a
  // third copy aside.
  EXPECT_EQ(registry.save().kind, Kind::written);
  EXPECT_EQ(setAsideNames().size(), 2u);
}

TEST_F(RegistryTest, AFailedSetAsideWritesNothingAndIsTriedAgain) {
  writeRegistry("not json");
  FailingFileSystem files;
  auto registry = make(files);
  registry.upsert(entry("a"));
  // Armed after loading, so the fault hits the step that moves the damaged file away. Saving must
  // stop there, because going on would destroy the bytes that were to be kept.
  files.fail(FileSystem::Call::renameNoReplace, EIO);
  const auto result = registry.save();
  EXPECT_EQ(result.kind, Kind::failed);
  EXPECT_EQ(result.error, EIO);
  EXPECT_EQ(readFile(path()), "not json");
  EXPECT_TRUE(registry.corruptOnDisk());
  files.heal(FileSystem::Call::renameNoReplace);
  // The flag survived the failure, so this save sets the file aside first and then writes the
  // entry still held in memory.
  EXPECT_EQ(registry.save().kind, Kind::written);
  EXPECT_EQ(setAsideNames().size(), 1u);
  EXPECT_EQ(savedIds(), std::vector<std::string>{"a"});
}

TEST_F(RegistryTest, ADamagedFileThatCannotBeCheckedIsNeverWrittenOver) {
  writeRegistry("not json");
  FailingFileSystem files;
  auto registry = make(files);
  registry.upsert(entry("a"));
  // The folder's creation looks first; the check of the damaged file is the look after those.
  const int before = files.calls(FileSystem::Call::stat);
  // A trial run that counts the stat calls spent on creating the folder. The folder already
  // exists, so save() spends the same number, and passing it as the count to let through makes the
  // next stat fail: after two looks, for example, the third.
  Files::createDirectories(files, dir.path() / "support", 0700);
  files.fail(FileSystem::Call::stat, EIO, files.calls(FileSystem::Call::stat) - before);
  // With the look failing, the registry cannot tell whether the damaged file is still there, so it
  // must give up instead of writing.
  EXPECT_EQ(registry.save().kind, Kind::failed);
  EXPECT_EQ(readFile(path()), "not json");
  EXPECT_TRUE(registry.corruptOnDisk());
  files.heal(FileSystem::Call::stat);
  EXPECT_EQ(registry.save().kind, Kind::written);
  EXPECT_EQ(setAsideNames().size(), 1u);
}

TEST_F(RegistryTest, AFailedWriteKeepsTheOldFile) {
  writeRegistry(json::array({element("a")}).dump());
  FailingFileSystem files;
  auto registry = make(files);
  registry.upsert(entry("b"));
  // The new bytes must reach the disk before they take the old file's place, so a failing fsync
  // leaves "a" on disk and "b" in memory.
  files.fail(FileSystem::Call::fsync, EIO);
  EXPECT_EQ(registry.save().kind, Kind::failed);
  EXPECT_EQ(savedIds(), std::vector<std::string>{"a"});
}

TEST_F(RegistryTest, ClosedSavesWriteNothingUntilReopened) {
  auto registry = make();
  registry.upsert(entry("a"));
  registry.close();
  // Closed is a result of its own, so a caller can tell a deliberate refusal from a failed write.
  EXPECT_EQ(registry.save().kind, Kind::closed);
  EXPECT_FALSE(std::filesystem::exists(path()));
  registry.reopen();
  EXPECT_EQ(registry.save().kind, Kind::written);
  EXPECT_TRUE(std::filesystem::exists(path()));
}

TEST_F(RegistryTest, UpdateAndMutate) {
  auto registry = make();
  registry.upsert(entry("a"));
  registry.update("a", [](SessionEntry& e) { e.name = "renamed"; });
  // An unknown id must not be inserted, which the size of 1 below confirms.
  registry.update("missing", [](SessionEntry& e) { e.name = "never"; });
  EXPECT_EQ(registry.entries().size(), 1u);
  EXPECT_EQ(registry.entries().at("a").name, "renamed");
  // mutate() hands back what the callable returns, here the number of erased records.
  EXPECT_EQ(registry.mutate([](Registry::Entries& entries) { return entries.erase("a"); }), 1u);
  EXPECT_TRUE(registry.entries().empty());
}

TEST_F(RegistryTest, AnEntryIsACopyOfItsRecordAndNothingForAnUnknownId) {
  auto registry = make();
  registry.upsert(entry("a"));
  auto found = registry.entry("a");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, entry("a"));
  found->name = "changed";
  EXPECT_EQ(registry.entries().at("a").name, "a");
  EXPECT_EQ(registry.entry("b"), std::nullopt);
}

// A move hides its source and points it at the target, so without this exception a move to the
// same id would hide a record behind itself.
TEST(RegistryMove, ToItselfOrFromAnUnknownIdChangesNothing) {
  Registry::Entries entries{{"a", entry("a")}};
  const auto before = entries;
  Registry::moveEntry(entries, "a", "a", "x", Instant(5));
  Registry::moveEntry(entries, "nobody", "b", "x", Instant(5));
  EXPECT_EQ(entries, before);
}

TEST(RegistryMove, CarriesTheIdentityToANewRecord) {
  auto old = entry("old");
  old.character = CharacterAssignment{CharacterID::mochi, 0};
  old.customName = "mine";
  old.remoteControl = true;
  old.stripOut = true;
  old.jobShortId = "aaaa1111";
  old.origin = SessionOrigin::terminal;
  Registry::Entries entries{{"old", old}};
  // The new record takes the short id passed in, not the old "aaaa1111", and its origin becomes
  // background although the old one was terminal.
  Registry::moveEntry(entries, "old", "new", "bbbb2222", Instant(5));

  const auto& moved = entries.at("new");
  EXPECT_EQ(moved.name, "old");
  EXPECT_EQ(moved.firstSeen, old.firstSeen);
  EXPECT_EQ(moved.character, old.character);
  EXPECT_EQ(moved.customName, "mine");
  EXPECT_EQ(moved.origin, SessionOrigin::background);
  EXPECT_TRUE(moved.remoteControl);
  EXPECT_TRUE(moved.stripOut);
  EXPECT_TRUE(moved.codexConfirmed);
  EXPECT_EQ(moved.jobShortId, "bbbb2222");
  EXPECT_FALSE(moved.hidden);

  // The old record stays as a hidden pointer to the new one. It gives up its character, so the two
  // records do not both hold it.
  const auto& left = entries.at("old");
  EXPECT_EQ(left.movedTo, "new");
  EXPECT_TRUE(left.hidden);
  EXPECT_EQ(left.hiddenAt, Instant(5));
  EXPECT_FALSE(left.character);
}

TEST(RegistryMove, OntoAnExistingRecordKeepsWhatTheOldOneLacks) {
  auto old = entry("old");
  old.character = CharacterAssignment{CharacterID::donut, 1};
  old.hiddenAt = Instant(2);
  old.legacyPinned = true;
  auto existing = entry("new", 1700000500);
  existing.customName = "kept";
  existing.jobShortId = "cccc3333";
  existing.hidden = true;
  existing.hiddenAt = Instant(3);
  Registry::Entries entries{{"old", old}, {"new", existing}};
  // Where both records have a value, the existing one wins: custom name, short id (none is passed
  // in) and firstSeen, even though the old record's is earlier. The missing character and the pin
  // come from the old record. The target is shown again, and the source keeps its first hiding
  // time, 2 and not 5.
  Registry::moveEntry(entries, "old", "new", std::nullopt, Instant(5));

  const auto& moved = entries.at("new");
  EXPECT_EQ(moved.customName, "kept");
  EXPECT_EQ(moved.character, old.character);
  EXPECT_EQ(moved.jobShortId, "cccc3333");
  EXPECT_EQ(moved.firstSeen, existing.firstSeen);
  EXPECT_TRUE(moved.legacyPinned);
  EXPECT_FALSE(moved.hidden);
  EXPECT_FALSE(moved.hiddenAt);
  EXPECT_EQ(entries.at("old").hiddenAt, Instant(2));
}

TEST_F(RegistryTest, TheLockingMoveUsesTheClock) {
  auto registry = make();
  registry.upsert(entry("old"));
  // The member form takes no instant and stamps hiddenAt from the registry's clock, so it equals
  // the fixture's now exactly.
  registry.moveEntry("old", "new", std::nullopt);
  EXPECT_EQ(registry.entries().at("old").hiddenAt, now);
  EXPECT_EQ(registry.entries().at("old").movedTo, "new");
}

}  // namespace
