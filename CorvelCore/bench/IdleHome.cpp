// Writes the idle benchmark's home and keeps it alive: 100 Claude Code and 50 Codex sessions in a
// real home's layout, each with a sleeping process of its own that lives while this runs, all
// finished for an hour, so that they rest in states that do not change while the app is measured;
// and settings that mark the first run done with the update check off, so that nothing reaches the
// network. Prints "ready" once written, then waits for SIGTERM or SIGINT.
//
//   tovabrook-idle-home ROOT        (ROOT is the home; settings go to ROOT/.config)

#include <csignal>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "SyntheticHome.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: tovabrook-idle-home ROOT\n", stderr);
    return 2;
  }
  using namespace SyntheticHomes;
  const fs::path root = fs::absolute(argv[1]);
  const Instant now = wallClock();
  const Instant finished = now - 3600;
  // One prompt and one stop per Claude session and a stop per Codex one, an hour ago: each is
  // done and has grown drowsy.
  const Shape shape{.claudeSessions = 100,
                    .jobs = 0,
                    .transcriptBytes = 20'000,
                    .codexThreads = 50,
                    .backlog = 50 + 2 * 100,
                    .statuses = {"idle"}};
  SyntheticHome home(root, Layout::home(), shape, finished);
  home.appendCodexStops(finished);

  const nlohmann::json settings{{"welcomeDone", true},
                                {"hookConsentShown", true},
                                {"codexAskShown", true},
                                {"updateDisclosureShown", true},
                                {"lastLaunch", finished.secondsSince1970()},
                                {"checkForUpdates", false}};
  write(root / ".config/Tovabrook/settings.json", settings.dump());

  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  std::puts("ready");
  std::fflush(stdout);
  int received = 0;
  sigwait(&stop, &received);
  return 0;
}
