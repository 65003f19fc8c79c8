#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Claude/TranscriptTitleReader.h"
#include "FailingFileSystem.h"
#include "FileText.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Call = FileSystem::Call;

std::string customTitleLine(const std::string& title) {
  return R"({"type":"custom-title","customTitle":")" + title + "\",\"sessionId\":\"s\"}\n";
}
std::string aiTitleLine(const std::string& title) {
  return R"({"type":"ai-title","aiTitle":")" + title + "\"}\n";
}
// A transcript line of exactly `size` bytes, line feed included, without any title.
std::string fillerLine(std::size_t size) {
  const std::string head = R"({"type":"user","text":")";
  return head + std::string(size - head.size() - 3, 'x') + "\"}\n";
}

void append(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

class TranscriptTitleReaderTest : public ::testing::Test {
 protected:
  TranscriptTitleReaderTest() { fs::create_directories(projects); }

  TranscriptTitleReader reader(std::uint64_t tail = TranscriptTitleReader::storeTailBytes,
                               std::uint64_t limit = TranscriptTitleReader::storeFullScanLimit) {
    return TranscriptTitleReader(
        projects, tail, limit, [this] { return now; }, files);
  }
  std::string transcript(const std::string& cwd = "/home/me/app", const std::string& id = "s") {
    const auto path = TranscriptTitleReader::transcriptURL(projects, cwd, id);
    fs::create_directories(fs::path(path).parent_path());
    return path;
  }

  TempDir temp;
  std::string projects = temp / "projects";
  Instant now{1'700'000'000};
  FailingFileSystem files;
};

TEST(TranscriptTitleReaderURL, KeepsASCIILettersAndDigitsAndDashesEveryOtherUTF16Unit) {
  const struct {
    std::string cwd;
    std::string folder;
  } cases[] = {
      {"/home/me/my.app_2", "-home-me-my-app-2"},
      {"/Users/me/my.app_2", "-Users-me-my-app-2"},
      {"/srv/\xed\x94\x84\xeb\xa1\x9c\xec\xa0\x9d\xed\x8a\xb8", "-srv-----"},  // four syllables
      {"/tmp/caf\xc3\xa9", "-tmp-caf-"},
      {"/x/\xf0\x9f\x8d\xae", "-x---"},  // one scalar outside the basic plane
      {"/bad/\xff", "-bad--"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TranscriptTitleReader::transcriptURL("/p", c.cwd, "id"),
              "/p/" + c.folder + "/id.jsonl")
        << c.cwd;
}

TEST_F(TranscriptTitleReaderTest, TheLastTitleOfEachKindWinsAnEmptyOneIncluded) {
  writeFile(transcript(), customTitleLine("first") + aiTitleLine("one") + fillerLine(80) +
                              aiTitleLine("two") + R"({"type":"ai-title","aiTitle":5})" + "\n" +
                              customTitleLine(""));
  EXPECT_EQ(reader().titles("/home/me/app", "s"), (TranscriptTitles{"", "two"}));
}

TEST_F(TranscriptTitleReaderTest, OnlyLinesHoldingTheTitleMarkerAreParsed) {
  // The same title line with its dash escaped parses to "custom-title" but lacks the marker.
  writeFile(transcript(), R"({"type":"custom\u002dtitle","customTitle":"hidden"})"
                          "\n"
                          R"({"type":"summary","customTitle":"no"})"
                          "\n"
                          R"({not json -title"})"
                          "\n");
  EXPECT_EQ(reader().titles("/home/me/app", "s"), TranscriptTitles{});
}

TEST_F(TranscriptTitleReaderTest, NoTitlesForAnUnusableFolderOrIdOrNoTranscript) {
  writeFile(transcript(), customTitleLine("t"));
  auto titles = reader();
  EXPECT_EQ(titles.titles("", "s"), std::nullopt);
  EXPECT_EQ(titles.titles("/home/me/app", ""), std::nullopt);
  EXPECT_EQ(titles.titles("/home/me/app", "a/s"), std::nullopt);
  EXPECT_EQ(titles.titles("/home/me/app", std::string_view("s\0x", 3)), std::nullopt);
  EXPECT_EQ(files.calls(Call::stat), 0);
  EXPECT_EQ(titles.titles("/home/me/other", "t"), std::nullopt);
}

TEST_F(TranscriptTitleReaderTest, AFullScanFindsAnEarlyTitleOnlyBelowTheLimit) {
  const std::string head = customTitleLine("early") + fillerLine(10 * 1024);
  // 300 KiB: the 256 KiB tail misses the title, the whole-file scan finds it.
  std::string body;
  while (body.size() < 290 * 1024) body += fillerLine(1000);
  writeFile(transcript("/a"), head + body);
  EXPECT_EQ(reader().titles("/a", "s"), (TranscriptTitles{"early", {}}));

  std::ofstream big(transcript("/b"), std::ios::binary);
  big << head;
  const std::string block = [] {
    std::string lines;
    while (lines.size() < 1024 * 1024) lines += fillerLine(1024);
    return lines;
  }();
  for (int i = 0; i < 25; ++i) big << block;
  big.close();
  EXPECT_EQ(reader().titles("/b", "s"), TranscriptTitles{});
}

TEST_F(TranscriptTitleReaderTest, AnUnchangedFileIsNotOpenedAgain) {
  writeFile(transcript(), customTitleLine("t"));
  auto titles = reader();
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"t", {}}));
  EXPECT_EQ(files.calls(Call::open), 1);
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"t", {}}));
  EXPECT_EQ(files.calls(Call::open), 1);
  EXPECT_EQ(files.calls(Call::pread), 1);
}

TEST_F(TranscriptTitleReaderTest, SmallGrowthIsReadFromTheConsumedOffsetOnly) {
  const auto path = transcript();
  writeFile(path, customTitleLine("old") + fillerLine(200));
  auto titles = reader();
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"old", {}}));
  // Rewrite the read part in place: were it read again, "new" would show.
  std::fstream(path, std::ios::binary | std::ios::in | std::ios::out) << customTitleLine("new");
  const std::string grown = aiTitleLine("generated");
  append(path, grown + fillerLine(100 - grown.size()));
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"old", "generated"}));
  append(path, customTitleLine("latest"));
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"latest", "generated"}));
}

TEST_F(TranscriptTitleReaderTest, AnUnfinishedLastLineIsReadOnceItsLineFeedArrives) {
  const auto path = transcript();
  writeFile(path, fillerLine(50));
  auto titles = reader();
  EXPECT_EQ(titles.titles("/home/me/app", "s"), TranscriptTitles{});
  std::string line = customTitleLine("done");
  line.pop_back();
  append(path, line);
  EXPECT_EQ(titles.titles("/home/me/app", "s"), TranscriptTitles{});
  append(path, "\n");
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"done", {}}));
}

TEST(TranscriptTitleReader, AScanStopsAtTheSizeTheFileHadWhenItWasLookedAt) {
  // Appends to the transcript the moment it is opened, after its size was taken.
  struct GrowsWhenOpened : FailingFileSystem {
    std::string path;
    std::string growth;
    std::optional<int> injectedFailure(Call call) override {
      if (call == Call::open && !growth.empty()) append(path, std::exchange(growth, ""));
      return FailingFileSystem::injectedFailure(call);
    }
  } files;
  TempDir temp;
  files.path = TranscriptTitleReader::transcriptURL(temp.path().string(), "/a", "s");
  fs::create_directories(fs::path(files.path).parent_path());
  writeFile(files.path, fillerLine(100));
  files.growth = customTitleLine("late");
  TranscriptTitleReader titles(
      temp.path(), 1000, 100'000, [] { return Instant(); }, files);
  EXPECT_EQ(titles.titles("/a", "s"), TranscriptTitles{});
  EXPECT_EQ(titles.titles("/a", "s"), (TranscriptTitles{"late", {}}));
}

TEST_F(TranscriptTitleReaderTest, GrowthBeyondTheTailSkipsTheMiddleAndTheCutLine) {
  const auto path = transcript();
  writeFile(path, aiTitleLine("start"));
  auto titles = reader(1000, 100'000);
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{{}, "start"}));
  // The tail of 1000 bytes starts inside the long title line, which is dropped as cut.
  append(path, customTitleLine("middle") + fillerLine(2000) +
                   customTitleLine(std::string(990, 'c')) + aiTitleLine("end"));
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{{}, "end"}));
}

TEST_F(TranscriptTitleReaderTest, AShrunkFileIsReadAfresh) {
  const auto path = transcript();
  writeFile(path, customTitleLine("long gone") + fillerLine(500));
  auto titles = reader();
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"long gone", {}}));
  writeFile(path, aiTitleLine("fresh"));
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{{}, "fresh"}));
}

TEST_F(TranscriptTitleReaderTest, AFailedOpenKeepsTheKnownTitlesAndAFailedStatForgetsThem) {
  const auto path = transcript();
  writeFile(path, customTitleLine("known"));
  auto titles = reader();
  files.fail(Call::open, EACCES);
  EXPECT_EQ(titles.titles("/home/me/app", "s"), std::nullopt);
  files.heal(Call::open);
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"known", {}}));
  append(path, fillerLine(40));
  files.fail(Call::open, EACCES);
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"known", {}}));
  files.heal(Call::open);

  // The expected file exists but its attributes cannot be read: the entry is dropped.
  files.fail(Call::stat, EIO);
  EXPECT_EQ(titles.titles("/home/me/app", "s"), std::nullopt);
  files.heal(Call::stat);
  const int opens = files.calls(Call::open);
  EXPECT_EQ(titles.titles("/home/me/app", "s"), (TranscriptTitles{"known", {}}));
  EXPECT_EQ(files.calls(Call::open), opens + 1);
}

TEST_F(TranscriptTitleReaderTest, AMovedTranscriptIsFoundAndRemembered) {
  fs::create_directories(projects + "/-old-place");
  writeFile(projects + "/-old-place/s.jsonl", customTitleLine("moved"));
  auto titles = reader();
  EXPECT_EQ(titles.titles("/new/place", "s"), (TranscriptTitles{"moved", {}}));
  EXPECT_EQ(files.calls(Call::listDirectory), 1);
  now = now + 3600;
  EXPECT_TRUE(titles.transcriptExists("/new/place", "s"));
  EXPECT_EQ(titles.titles("/new/place", "s"), (TranscriptTitles{"moved", {}}));
  EXPECT_EQ(files.calls(Call::listDirectory), 1);

  // Gone from where it was found: the memory is dropped and a new search runs.
  fs::remove(projects + "/-old-place/s.jsonl");
  EXPECT_FALSE(titles.transcriptExists("/new/place", "s"));
  EXPECT_EQ(files.calls(Call::listDirectory), 2);
}

TEST_F(TranscriptTitleReaderTest, NoNewSearchWithinAMinuteOfAFailedOne) {
  auto titles = reader();
  EXPECT_FALSE(titles.transcriptExists("/a", "s"));
  EXPECT_EQ(files.calls(Call::listDirectory), 1);
  fs::create_directories(projects + "/-elsewhere");
  writeFile(projects + "/-elsewhere/s.jsonl", customTitleLine("t"));
  now = now + 59.9;
  const int stats = files.calls(Call::stat);
  EXPECT_FALSE(titles.transcriptExists("/a", "s"));
  EXPECT_EQ(titles.titles("/a", "s"), std::nullopt);
  EXPECT_EQ(files.calls(Call::listDirectory), 1);
  EXPECT_EQ(files.calls(Call::stat), stats + 2);  // only the expected place, each time
  now = now + 0.1;
  EXPECT_TRUE(titles.transcriptExists("/a", "s"));
  EXPECT_EQ(files.calls(Call::listDirectory), 2);
}

TEST_F(TranscriptTitleReaderTest, WhatNoCallAskedAboutForAWhileIsForgottenAtAPass) {
  // "open" is asked about on every pass, "ended" only by the look for deleted sessions every
  // 30 s, and "left" and "absent" no more after the first pass: their sessions went.
  writeFile(transcript("/a", "open"), customTitleLine("o"));
  writeFile(transcript("/a", "left"), customTitleLine("l"));
  fs::create_directories(projects + "/-elsewhere");
  writeFile(projects + "/-elsewhere/ended.jsonl", customTitleLine("e"));
  auto titles = reader();
  using Remembered = TranscriptTitleReader::Remembered;
  titles.beginPass();
  for (const char* id : {"open", "ended", "left", "absent"}) titles.titles("/a", id);
  EXPECT_EQ(titles.remembered(), (Remembered{.transcripts = 3, .found = 1, .missed = 1}));

  const Instant start = now;
  while (now - start < TranscriptTitleReader::forgetAfter + 30) {
    now = now + 2;
    titles.beginPass();
    if (now - start < TranscriptTitleReader::forgetAfter) {
      EXPECT_EQ(titles.remembered().transcripts, 3u);
    }
    EXPECT_EQ(titles.titles("/a", "open"), (TranscriptTitles{"o", {}}));
    if (static_cast<int>(now - start) % 30 == 0) {
      EXPECT_TRUE(titles.transcriptExists("/a", "ended"));
    }
  }
  EXPECT_EQ(titles.remembered(), (Remembered{.transcripts = 1, .found = 1, .missed = 0}));
  // Asked about again, a forgotten transcript is read afresh; the kept one is not.
  const int opens = files.calls(Call::open);
  EXPECT_EQ(titles.titles("/a", "left"), (TranscriptTitles{"l", {}}));
  EXPECT_EQ(titles.titles("/a", "open"), (TranscriptTitles{"o", {}}));
  EXPECT_EQ(files.calls(Call::open), opens + 1);
}

TEST_F(TranscriptTitleReaderTest, TheProjectsListingIsReusedForAMinute) {
  auto titles = reader();
  EXPECT_FALSE(titles.transcriptExists("/a", "one"));
  fs::create_directories(projects + "/-late");
  writeFile(projects + "/-late/two.jsonl", "");
  now = now + 30;
  EXPECT_FALSE(titles.transcriptExists("/a", "two"));  // the old listing lacks the new folder
  EXPECT_EQ(files.calls(Call::listDirectory), 1);
  now = now + 60;  // a minute after the failed search for "two"
  EXPECT_TRUE(titles.transcriptExists("/a", "two"));
  EXPECT_EQ(files.calls(Call::listDirectory), 2);
}

TEST_F(TranscriptTitleReaderTest, AnUnusableIdCountsAsAnExistingTranscript) {
  auto titles = reader();
  for (const std::string_view id :
       {std::string_view(""), std::string_view("a/b"), std::string_view("s\0", 2)})
    EXPECT_TRUE(titles.transcriptExists("/a", id));
  EXPECT_EQ(files.calls(Call::stat), 0);
  EXPECT_FALSE(titles.transcriptExists("/a", "s"));
  writeFile(transcript("/a"), "");
  now = now + 60;
  EXPECT_TRUE(titles.transcriptExists("/a", "s"));
}

TEST_F(TranscriptTitleReaderTest, IsReadableWhenTheProjectsFolderCanBeListed) {
  EXPECT_TRUE(reader().isReadable());
  files.fail(Call::listDirectory, EACCES);
  EXPECT_FALSE(reader().isReadable());
  files.heal(Call::listDirectory);
  fs::create_symlink(temp / "loop", temp / "loop");
  EXPECT_FALSE(TranscriptTitleReader(temp / "loop", 1, 1, [] { return Instant(); }).isReadable());
  EXPECT_FALSE(TranscriptTitleReader(temp / "absent", 1, 1, [] { return Instant(); }).isReadable());
}

TEST_F(TranscriptTitleReaderTest, DeletedInAppNeedsAGoneTranscriptAndADeleteMarker) {
  const auto path = transcript();
  const auto marker = fs::path(path).parent_path() / "s.desktop-released.json";
  const auto deleted = [&](std::string_view cwd = "/home/me/app", std::string_view id = "s") {
    return TranscriptTitleReader::deletedInApp(projects, cwd, id, files);
  };
  writeFile(path, "");
  writeFile(marker, R"({"reason": "delete"})");
  EXPECT_FALSE(deleted());
  fs::remove(path);
  EXPECT_TRUE(deleted());
  EXPECT_FALSE(deleted(""));
  EXPECT_FALSE(deleted("/home/me/app", ""));
  for (const char* contents :
       {R"({"reason": "archive"})", R"({"reason": "Delete"})", R"({"reason": ["delete"]})",
        R"(["delete"])", R"({"reason": "delete")", ""}) {
    writeFile(marker, contents);
    EXPECT_FALSE(deleted()) << contents;
  }
  fs::remove(marker);
  EXPECT_FALSE(deleted());
}

TEST_F(TranscriptTitleReaderTest, DeletedInAppIgnoresIdsThatWouldNameAnotherFile) {
  const auto dir = fs::path(transcript()).parent_path();
  writeFile(dir / "s.desktop-released.json", R"({"reason": "delete"})");
  EXPECT_TRUE(TranscriptTitleReader::deletedInApp(projects, "/home/me/app", "s", files));
  EXPECT_FALSE(TranscriptTitleReader::deletedInApp(projects, "/home/me/app",
                                                   std::string_view("s\0x", 3), files));
  EXPECT_FALSE(TranscriptTitleReader::deletedInApp(projects, "/home/me/app", "x/s", files));
}

}  // namespace
