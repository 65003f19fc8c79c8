/*
 * Checks the text that ActionLog puts into a line and the file it puts the lines in. The text
 * tests call static functions that clean, redact, shorten and describe values, and compare the
 * results with literals. The file tests share a fixture whose temporary folder holds the log, and
 * cover appending, rotation, a failing open, closing and writes from several threads.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>
#include <vector>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "Store/ActionLog.h"
#include "TempDir.h"

namespace {

TEST(ActionLogText, FieldKeepsTheFirstNonEmptyLineWithoutTabs) {
  // Carriage return, U+0085, U+2028 and U+2029 end a line just as a line feed does. A tab inside
  // the text becomes a space, because tabs separate the fields of a log line.
  const std::pair<std::string, std::string> cases[] = {
      {"boom\n\tdetail", "boom"}, {"\n\nabc", "abc"}, {"", ""},
      {"\r\n\u2028", ""},         {"a\tb", "a b"},    {" \t padded \t", "padded"},
      {"\u2029second", "second"}, {"x\u0085y", "x"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(ActionLog::field(value), expected) << value;
  EXPECT_EQ(ActionLog::field(std::string(300, 'a')), std::string(200, 'a'));
  // Characters are what the user sees: a cut never splits a cluster.
  std::string flags;
  // One flag is two code points and eight bytes, so 201 flags must come out as 200 flags, 1600
  // bytes. A limit counted in bytes or code points would keep fewer.
  for (int i = 0; i < 201; ++i) flags += "🇰🇷";
  EXPECT_EQ(ActionLog::field(flags).size(), 200u * std::string("🇰🇷").size());
}

TEST(ActionLogText, RedactsTheHomeFolderOnlyAsAWholePath) {
  // A match needs a boundary on both sides, so `/home/kim2` and `/data/home/kim` stay. A dot ends
  // the path only when no name goes on after it: `/home/kim.` is cut but `/home/kim.old` is not.
  const std::pair<std::string, std::string> cases[] = {
      {"/home/kim/src/app", "~/src/app"},
      {"/home/kim", "~"},
      {"cd /home/kim && ls", "cd ~ && ls"},
      {"file:///home/kim/x", "file://~/x"},
      {"/home/kim2/x", "/home/kim2/x"},
      {"/home/kimchi", "/home/kimchi"},
      {"/home/kim.old", "/home/kim.old"},
      {"/home/kim-x", "/home/kim-x"},
      {"/home/kim.", "~."},
      {"/data/home/kim", "/data/home/kim"},
      {"~/home/kim", "~/home/kim"},
      {"é/home/kim", "é/home/kim"},
      {"'/home/kim'", "'~'"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ActionLog::redact(text, "/home/kim"), expected) << text;
    EXPECT_EQ(ActionLog::redact(text, "/home/kim/"), expected) << text;
  }
  // With `/` as the home folder every absolute path would match, so nothing is replaced.
  EXPECT_EQ(ActionLog::redact("/x/y", "/"), "/x/y");
}

TEST(ActionLogText, ShortensUUIDsOfAnyCase) {
  EXPECT_EQ(ActionLog::redact("0F8FAD5B-D9CB-469F-A165-70867728950E", ""), "0F8FAD5B");
  EXPECT_EQ(ActionLog::redact("/p/0f8fad5b-d9cb-469f-a165-70867728950e.jsonl", ""),
            "/p/0f8fad5b.jsonl");
  EXPECT_EQ(ActionLog::redact("deadbeef", ""), "deadbeef");
  // The last group has ten digits where a UUID has twelve, so the text is left whole.
  EXPECT_EQ(ActionLog::redact("0f8fad5b-d9cb-469f-a165-7086772895", ""),
            "0f8fad5b-d9cb-469f-a165-7086772895");
}

TEST(ActionLogText, LineHasSixCleanFields) {
  const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
  // The fraction of the second is dropped, not rounded. A missing source or session becomes a dash
  // while empty text stays empty, so a line has five tabs either way.
  EXPECT_EQ(ActionLog::line(Instant(1700000000.9), "wake", std::nullopt, id, "cli --resume",
                            "failed\nmore", "/home/kim"),
            "2023-11-14T22:13:20Z\twake\t-\t0f8fad5b\tcli --resume\tfailed");
  EXPECT_EQ(ActionLog::line(Instant(0), "a", "terminal", std::nullopt, "", "", ""),
            "1970-01-01T00:00:00Z\ta\tterminal\t-\t\t");
  // The provider prefix stays and only the UUID after it is cut.
  EXPECT_EQ(ActionLog::shortSession("codex:019a2b3c-4d5e-6f70-8192-a3b4c5d6e7f8"),
            "codex:019a2b3c");
  EXPECT_EQ(ActionLog::shortSession("abc"), "abc");
}

class ActionLogFile : public ::testing::Test {
 protected:
  // The fixture does not create the `support` folder, so that the first append has to.
  std::string path() const { return dir / "support/actions.log"; }
  TempDir dir;
};

TEST_F(ActionLogFile, AppendsCreatingTheFolderAndAPrivateFile) {
  ActionLog log(FileSystem::system(), path(), ActionLog::defaultMaxBytes, "/home/kim");
  log.record("enter", "terminal", "s1", "cli", "ok", Instant(0));
  log.append("second");
  EXPECT_EQ(readFile(path()), "1970-01-01T00:00:00Z\tenter\tterminal\ts1\tcli\tok\nsecond\n");
  struct stat status {};
  ASSERT_EQ(::stat(path().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(ActionLogFile, RotatesOnlyWhenTheLineWouldPassTheLimit) {
  ActionLog log(FileSystem::system(), path(), 262144, "");
  std::filesystem::create_directories(dir / "support");
  writeFile(path(), std::string(262044, 'x'));
  log.append(std::string(99, 'y'));  // 100 bytes with the line feed: exactly the limit.
  EXPECT_EQ(std::filesystem::file_size(path()), 262144u);
  // The file is full now, so these 200 bytes move it to `.1` and start a new one.
  log.append(std::string(199, 'z'));
  EXPECT_EQ(readFile(path()), std::string(199, 'z') + "\n");
  EXPECT_EQ(std::filesystem::file_size(path() + ".1"), 262144u);
  writeFile(path() + ".1", "older");
  writeFile(path(), std::string(262100, 'x'));
  // 262100 and 200 bytes pass the limit of 262144, and the older `.1` is replaced.
  log.append(std::string(199, 'w'));
  EXPECT_EQ(std::filesystem::file_size(path() + ".1"), 262100u);
}

TEST_F(ActionLogFile, AnExistingLogThatCannotBeOpenedKeepsItsBytes) {
  FailingFileSystem files;
  ActionLog log(files, path(), ActionLog::defaultMaxBytes, "");
  std::filesystem::create_directories(dir / "support");
  writeFile(path(), "kept\n");
  // A log that can't be opened must not be taken for a missing one and started afresh. The line is
  // lost, not kept for later: after healing only `next` is added.
  files.fail(FileSystem::Call::open, EACCES);
  log.append("lost");
  EXPECT_EQ(readFile(path()), "kept\n");
  files.heal(FileSystem::Call::open);
  log.append("next");
  EXPECT_EQ(readFile(path()), "kept\nnext\n");
}

TEST_F(ActionLogFile, ClosedWritesNothingUntilReopened) {
  ActionLog log(FileSystem::system(), path(), ActionLog::defaultMaxBytes, "");
  log.close();
  log.record("enter", std::nullopt, std::nullopt, "", "", Instant(0));
  EXPECT_FALSE(std::filesystem::exists(path()));
  log.reopen();
  log.append("x");
  EXPECT_EQ(readFile(path()), "x\n");
}

TEST_F(ActionLogFile, LinesFromManyThreadsNeverInterleave) {
  // The threads write 1600 lines of 501 bytes, about 800 kB, so this limit keeps rotation out of
  // the test.
  ActionLog log(FileSystem::system(), path(), 1 << 30, "");
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&log, t] {
      for (int i = 0; i < 200; ++i) log.append(std::string(500, static_cast<char>('a' + t)));
    });
  for (auto& thread : threads) thread.join();
  const auto text = readFile(path());
  std::size_t lines = 0;
  // Each step is one line of 500 equal letters and its line feed. A mixed line would break the run
  // of letters early.
  for (std::size_t at = 0; at < text.size(); at += 501, ++lines) {
    ASSERT_EQ(text.find_first_not_of(text[at], at), at + 500);
    ASSERT_EQ(text[at + 500], '\n');
  }
  EXPECT_EQ(lines, 1600u);
}

}  // namespace

namespace {

TEST(ActionLogText, DescribesActionsPlansAndOutcomes) {
  EXPECT_EQ(ActionLog::describe(SessionAction::letGo()), "letGo");
  EXPECT_EQ(ActionLog::describe(SessionAction::create("/w", "n", false)), "create");
  const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
  // Free text such as the prompt must not reach the log, so arguments that are neither options nor
  // recognised ids become a placeholder. In the next case the eight-character id stays and the
  // seven-character one is hidden.
  EXPECT_EQ(ActionLog::describe(PlannedCommand::cli({"--resume", id, "-p", "fix it"}, "/w"), id),
            "cli --resume 0f8fad5b -p <…>");
  EXPECT_EQ(ActionLog::describe(
                PlannedCommand::cli({"respawn", "a1b2c3d4", "a1b2c3d", "/home/kim"}, "/w"), id),
            "cli respawn a1b2c3d4 <…> <…>");
  EXPECT_EQ(ActionLog::describe(PlannedCommand::cli({}, "/w"), id), "cli");
  EXPECT_EQ(ActionLog::describe(PlannedCommand::focusTerminal(4), id), "focusTerminal");
  EXPECT_EQ(ActionLog::describe(PlannedCommand::corvelSleep(), id), "corvelSleep");

  EXPECT_EQ(ActionLog::describe(ActionOutcome::failed("x"), 1), "failed exit=1: x");
  EXPECT_EQ(ActionLog::describe(ActionOutcome::failed("a\nb"), std::nullopt), "failed: a");
  EXPECT_EQ(ActionLog::describe(ActionOutcome::failed(std::string(300, 'm')), std::nullopt),
            "failed: " + std::string(160, 'm'));
  EXPECT_EQ(ActionLog::describe(ActionOutcome::ok(), std::nullopt), "ok");
  EXPECT_EQ(ActionLog::describe(ActionOutcome::ok("abcd1234"), 0), "ok exit=0");
  // The exit code and the message are both left out for this outcome.
  EXPECT_EQ(ActionLog::describe(ActionOutcome::stopElsewhere("elsewhere"), 2), "stopElsewhere");
  EXPECT_EQ(ActionLog::describe(ActionOutcome::ignoredBusy(), std::nullopt), "busy");
}

}  // namespace
