// Writes the idle benchmark's home and keeps it alive: up to 100 Claude Code and 50 Codex
// sessions in a real home's layout, each with a sleeping process of its own that lives while this
// runs, all finished for an hour, so that they rest in states that do not change while the app is
// measured; and settings that mark the first run done with the update check off, so that nothing
// reaches the network, and the strip at medium size. Prints "ready" once written, then waits for
// SIGTERM or SIGINT.
//
//   tovabrook-idle-home ROOT [--friends N] [--urgent K] [--churn SECONDS]
//
// ROOT is the home; settings go to ROOT/.config. `--friends N` (0 to 150, default 150) writes N of
// the sessions, Claude and Codex two to one and at least one of each from two on. `--urgent K`
// leaves the last K Claude sessions waiting for a permission, which never calms down. `--churn S`
// starts a new Claude session and a new Codex thread every S seconds, each finishing a turn, ends
// the oldest such pair once more than `churnKept` of them run, and removes the files of each
// ended pair `removedAfter` later, so that the friends turn over as over a long day while their
// number stays bounded.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "SyntheticHome.h"

namespace {

constexpr int fullHome = 150;
constexpr std::size_t churnKept = 3;
constexpr double removedAfter = 120;

struct Options {
  std::filesystem::path root;
  int friends = fullHome;
  int urgent = 0;
  std::optional<int> churnSeconds;
};

// The Claude and Codex sessions of a home of `friends`: a third of them Codex, rounded, which
// from two on is at least one.
struct Split {
  int claude = 0;
  int codex = 0;

  static Split of(int friends) {
    const int codex = friends < 2 ? 0 : (friends + 1) / 3;
    return {friends - codex, codex};
  }
};

std::optional<int> count(const char* text, long least, long most) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < least || value > most) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<Options> parse(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) return std::nullopt;
  Options options{.root = std::filesystem::absolute(argv[1]),
                  .friends = fullHome,
                  .urgent = 0,
                  .churnSeconds = {}};
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const char* text = argv[i + 1];
    std::optional<int> value;
    if (flag == "--friends" && (value = count(text, 0, fullHome)))
      options.friends = *value;
    else if (flag == "--urgent" && (value = count(text, 1, fullHome)))
      options.urgent = *value;
    else if (flag == "--churn" && (value = count(text, 1, 1'000'000)))
      options.churnSeconds = value;
    else
      return std::nullopt;
  }
  // Only Claude sessions wait.
  if (options.urgent > Split::of(options.friends).claude) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::fputs(
        "usage: tovabrook-idle-home ROOT [--friends N] [--urgent K] [--churn SECONDS]\n"
        "  N from 0 to 150; K at most N's Claude sessions (two thirds of N)\n",
        stderr);
    return 2;
  }
  using namespace SyntheticHomes;
  const fs::path& root = options->root;
  const Instant now = wallClock();
  const Instant finished = now - 3600;
  const Split split = Split::of(options->friends);
  // One prompt and one stop per Claude session and a stop per Codex one, an hour ago: each is
  // done and has grown drowsy.
  const Shape shape{.claudeSessions = split.claude,
                    .jobs = 0,
                    .transcriptBytes = 20'000,
                    .codexThreads = split.codex,
                    .backlog = split.codex + 2 * split.claude,
                    .statuses = {"idle"},
                    .waitingForPermission = options->urgent};
  SyntheticHome home(root, Layout::home(), shape, finished);
  home.appendCodexStops(finished);

  const nlohmann::json settings{{"welcomeDone", true},
                                {"hookConsentShown", true},
                                {"codexAskShown", true},
                                {"updateDisclosureShown", true},
                                {"lastLaunch", finished.secondsSince1970()},
                                {"checkForUpdates", false},
                                {"stripSize", "medium"}};
  write(root / ".config/Tovabrook/settings.json", settings.dump());

  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  std::puts("ready");
  std::fflush(stdout);
  if (!options->churnSeconds) {
    int received = 0;
    sigwait(&stop, &received);
    return 0;
  }
  const timespec period{.tv_sec = *options->churnSeconds, .tv_nsec = 0};
  while (sigtimedwait(&stop, nullptr, &period) < 0) {
    const Instant at = wallClock();
    home.startSessions(at);
    if (home.startedCount() > churnKept) home.endOldestSessions(at);
    home.removeEndedBefore(at - removedAfter);
  }
  return 0;
}
