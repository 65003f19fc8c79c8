/*
 * Checks a settings store that holds a JSON object in memory and saves it to one file when a
 * change calls for it. The file tests open a domain with a fixed clock, a file system that can be
 * told to fail and a list that collects warnings, then compare values, disk contents and write
 * counts. They cover when a write happens, how a damaged file is moved aside before it is
 * replaced, how a failed write is made up for, and removal. An in-memory domain answers the same
 * calls without a file.
 */
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "Settings/SettingsDomain.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Call = FileSystem::Call;
using Json = nlohmann::json;

mode_t modeOf(const std::string& path) {
  struct stat status {};
  // A path that cannot be examined gives mode 0, so a missing file shows up as a failed comparison
  // in the test.
  if (::stat(path.c_str(), &status) != 0) return 0;
  // The mask keeps the permission bits with setuid, setgid and sticky, and drops the bits for the
  // file type.
  return status.st_mode & 07777;
}

Json fileJson(const std::string& path) { return Json::parse(readFile(path)); }

class SettingsDomainFile : public ::testing::Test {
 protected:
  SettingsDomain open() {
    return SettingsDomain::file(
        files, path, [] { return Instant(1767225600.75); },
        [this](const std::string& text) { warnings.push_back(text); });
  }
  // A save ends with a rename onto the path, so renames count saves. Setting a damaged file aside
  // goes through renameNoReplace and is not included.
  int writes() { return files.calls(Call::rename); }

  TempDir temp;
  std::string folder = temp / "config/Tovabrook";
  std::string path = folder + "/settings.json";
  FailingFileSystem files;
  std::vector<std::string> warnings;
};

TEST(SettingsDomainPath, LivesInTheAppsFolderOfTheConfigFolder) {
  EXPECT_EQ(SettingsDomain::pathIn("/home/u/.config"), "/home/u/.config/Tovabrook/settings.json");
  EXPECT_EQ(SettingsDomain::pathIn("/x/"), "/x/Tovabrook/settings.json");
}

TEST_F(SettingsDomainFile, AMissingFileIsEmptyAndNothingIsWrittenUntilAChange) {
  auto domain = open();
  EXPECT_EQ(domain.object("theme"), std::nullopt);
  // Removing a key that is not there is no change, so not even the folder is created.
  domain.remove("theme");
  EXPECT_FALSE(fs::exists(temp / "config"));

  domain.set("welcomeDone", false);
  EXPECT_EQ(fileJson(path), Json::parse(R"({"welcomeDone": false})"));
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(path), 0600u);
  EXPECT_EQ(domain.object("welcomeDone"), Json(false));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsDomainFile, BuildingReadsTheFileAndLeavesItUntouched) {
  fs::create_directories(folder);
  writeFile(path,
            R"({"theme": "serious", "stripOffset": [12.5, -4], "lastLaunch": 1767225600.25})");
  const auto before = fs::last_write_time(path);
  ::chmod(path.c_str(), 0644);

  const auto domain = open();
  EXPECT_EQ(domain.object("theme"), Json("serious"));
  EXPECT_EQ(domain.object("stripOffset"), Json::parse("[12.5, -4]"));
  EXPECT_EQ(domain.object("lastLaunch")->get<double>(), 1767225600.25);
  EXPECT_EQ(fs::last_write_time(path), before);
  // The mode is looser than the 0600 a save leaves behind, so this would show any rewrite or
  // tightening done while opening.
  EXPECT_EQ(modeOf(path), 0644u);
  EXPECT_EQ(writes(), 0);
}

TEST_F(SettingsDomainFile, RewritesOnlyWhatChangesOrAddsAKeyAndKeepsUnknownKeys) {
  fs::create_directories(folder);
  writeFile(path, R"({"futureKey": {"a": [1, 2]}, "theme": "dessert"})");
  ::chmod(path.c_str(), 0644);
  auto domain = open();

  // The value is equal to the one held, so this causes no write, just like the removal of a
  // missing key.
  domain.set("theme", "dessert");
  domain.remove("missing");
  EXPECT_EQ(writes(), 0);

  domain.set("theme", "serious");
  EXPECT_EQ(writes(), 1);
  domain.set("welcomeDone", false);
  EXPECT_EQ(writes(), 2);
  domain.remove("theme");
  EXPECT_EQ(writes(), 3);
  // The whole object is kept in memory and written back, which is how a key that no caller ever
  // asked for survives three rewrites.
  EXPECT_EQ(fileJson(path), Json::parse(R"({"futureKey": {"a": [1, 2]}, "welcomeDone": false})"));
  EXPECT_EQ(modeOf(path), 0600u);
}

TEST_F(SettingsDomainFile, AFailedWriteKeepsTheValueWarnsOnceAndIsRetriedByTheNextChange) {
  auto domain = open();
  files.fail(Call::rename, EIO);
  domain.set("theme", "serious");
  EXPECT_EQ(domain.object("theme"), Json("serious"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(path), std::string::npos);
  EXPECT_FALSE(fs::exists(path));

  files.heal(Call::rename);
  // The value already equals the one in memory, which would normally mean no write. The domain has
  // to remember that the last save failed, or the file would stay missing until some other value
  // changed.
  domain.set("theme", "serious");
  EXPECT_EQ(fileJson(path), Json::parse(R"({"theme": "serious"})"));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SettingsDomainFile, RemovingTheDomainDeletesTheFileForGood) {
  auto domain = open();
  domain.set("theme", "serious");
  ASSERT_TRUE(fs::exists(path));

  domain.removeDomain();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(domain.object("theme"), std::nullopt);

  // After removal the domain still holds values in memory but no longer writes them; otherwise a
  // late change would bring the deleted file back.
  domain.set("welcomeDone", true);
  domain.remove("welcomeDone");
  domain.set("stripHidden", true);
  EXPECT_EQ(domain.object("stripHidden"), Json(true));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsDomainFile, ADamagedFileReadsEmptyAndIsSetAsideBeforeTheFirstWrite) {
  // The cases are cut-off JSON, two valid texts that are not objects, an empty file, and a byte,
  // 0xFF, that cannot occur in UTF-8.
  for (const std::string damaged : {"{\"theme\": ", "[1, 2]", "\"serious\"", "", "\xff{}"}) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeFile(path, damaged);
    // Takes the name the damaged file would get, so the reader has to move on to the suffix -1 and
    // leave this older one alone.
    writeFile(path + ".corrupt-1767225600", "earlier");

    auto domain = open();
    EXPECT_EQ(domain.object("theme"), std::nullopt);
    // Opening only reads; the file is moved aside by the first change and not before.
    EXPECT_EQ(readFile(path), damaged);

    // Even a change that leaves the values as they were replaces the damaged file.
    domain.remove("theme");
    EXPECT_EQ(readFile(path + ".corrupt-1767225600"), "earlier");
    EXPECT_EQ(readFile(path + ".corrupt-1767225600-1"), damaged) << damaged;
    EXPECT_EQ(fileJson(path), Json::object());

    domain.set("theme", "serious");
    // The file is sound after the first write, so a second write replaces it directly and sets
    // nothing aside.
    EXPECT_FALSE(fs::exists(path + ".corrupt-1767225600-2"));
    EXPECT_EQ(fileJson(path), Json::parse(R"({"theme": "serious"})"));
  }
}

TEST_F(SettingsDomainFile, ANonRegularFileIsReadWithoutBlockingAndSetAside) {
  fs::create_directories(folder);
  // Opening a pipe for reading normally waits until a writer appears, so a reader that did not
  // guard against this would hang here.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  auto domain = open();
  EXPECT_EQ(domain.object("theme"), std::nullopt);
  domain.set("theme", "serious");
  EXPECT_TRUE(fs::is_fifo(path + ".corrupt-1767225600"));
  EXPECT_EQ(fileJson(path), Json::parse(R"({"theme": "serious"})"));
}

TEST_F(SettingsDomainFile, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
  fs::create_directories(folder);
  writeFile(path, "{");
  auto domain = open();
  // With the move failing, writing would destroy the only copy of the damaged contents, so the
  // change stays in memory and a warning is given.
  files.fail(Call::renameNoReplace, EXDEV);
  domain.set("theme", "serious");
  EXPECT_EQ(readFile(path), "{");
  EXPECT_EQ(warnings.size(), 1u);

  files.heal(Call::renameNoReplace);
  domain.set("welcomeDone", true);
  EXPECT_EQ(readFile(path + ".corrupt-1767225600"), "{");
  // Both values arrive: "theme" was kept from the refused write and goes out with the next change.
  EXPECT_EQ(fileJson(path), Json::parse(R"({"theme": "serious", "welcomeDone": true})"));
}

TEST(SettingsDomainInMemory, HoldsItsValuesAndTouchesNoFile) {
  auto domain = SettingsDomain::inMemory(Json::parse(R"({"theme": "serious"})"));
  EXPECT_EQ(domain.object("theme"), Json("serious"));
  domain.set("lastLaunch", 12.5);
  domain.remove("theme");
  EXPECT_EQ(domain.object("theme"), std::nullopt);
  EXPECT_EQ(domain.object("lastLaunch"), Json(12.5));
  domain.removeDomain();
  EXPECT_EQ(domain.object("lastLaunch"), std::nullopt);

  // An initial value that is not an object reads as empty, so an array does not answer to its
  // index as a key.
  EXPECT_EQ(SettingsDomain::inMemory(Json::array({1})).object("0"), std::nullopt);
}

}  // namespace
