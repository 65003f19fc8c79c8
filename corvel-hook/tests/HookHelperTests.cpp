/*
 * Calls the helper's functions inside the test process, feeding them through a pipe filled by a
 * forked child. The run tests swap in their own passwd lookup to see which home is chosen; the
 * last one checks readAll at its limit.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "FileText.h"
#include "HookHelper.h"
#include "TempDir.h"

namespace {

// A separate process writes because contents larger than the pipe's capacity would block a writer
// that has no reader yet. The parent closes its own write end, or the reader would never see the
// end of input.
int pipeWith(const std::string& contents) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  if (::fork() == 0) {
    ::close(fds[0]);
    std::size_t written = 0;
    while (written < contents.size()) {
      const ssize_t n = ::write(fds[1], contents.data() + written, contents.size() - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  return fds[0];
}

TEST(HookHelperRun, EmptyHomeFallsBackToThePasswdHome) {
  TempDir passwdHome;
  // Counts the lookups, so that the test also catches a second, needless one.
  int asked = 0;
  const HookHelper::Environment environment{"", [&]() -> std::optional<std::string> {
                                              ++asked;
                                              return passwdHome.path().string();
                                            }};
  const int input = pipeWith(R"({"hook_event_name":"Stop","session_id":"s"})");
  HookHelper::run({}, input, environment);
  ::close(input);
  EXPECT_EQ(asked, 1);
  EXPECT_NE(readFile(passwdHome.path() / ".local/share/Tovabrook/hook-events.jsonl"), "");
}

TEST(HookHelperRun, SetHomeWinsWithoutAskingPasswd) {
  TempDir home;
  const std::string homeText = home.path().string();
  const HookHelper::Environment environment{homeText.c_str(), [&]() -> std::optional<std::string> {
                                              // Being called at all is the failure; the log check
                                              // below then shows that HOME was used.
                                              ADD_FAILURE() << "passwd asked";
                                              return std::nullopt;
                                            }};
  const int input = pipeWith(R"({"hook_event_name":"Stop","session_id":"s"})");
  HookHelper::run({"claude"}, input, environment);
  ::close(input);
  EXPECT_NE(readFile(home.path() / ".local/share/Tovabrook/hook-events.jsonl"), "");
}

TEST(HookHelperRun, ARelativeHomeFallsBackToThePasswdHome) {
  TempDir passwdHome;
  const HookHelper::Environment environment{
      "relative/home", [&]() -> std::optional<std::string> { return passwdHome.path().string(); }};
  const int input = pipeWith(R"({"hook_event_name":"Stop","session_id":"s"})");
  HookHelper::run({}, input, environment);
  ::close(input);
  EXPECT_NE(readFile(passwdHome.path() / ".local/share/Tovabrook/hook-events.jsonl"), "");
}

TEST(HookHelperReadAll, KeepsUpToTheLimitAndDrainsTheRest) {
  const std::string big(200'000, 'x');
  int input = pipeWith(big);
  // The limit is inclusive: 200,000 bytes pass at 200,000, and one less drops them all.
  EXPECT_EQ(HookHelper::readAll(input, 200'000), big);
  ::close(input);
  input = pipeWith(big);
  EXPECT_EQ(HookHelper::readAll(input, 199'999), std::nullopt);
  char byte;
  EXPECT_EQ(::read(input, &byte, 1), 0) << "drained to the end";
  ::close(input);
}

}  // namespace
