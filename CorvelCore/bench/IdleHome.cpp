// Writes the idle benchmark's home and keeps it alive: 100 Claude Code and 50 Codex sessions in a
// real home's layout, each with a sleeping process of its own that lives while this runs, all
// finished for an hour, so that they rest in states that do not change while the app is measured;
// and settings that mark the first run done with the update check off, so that nothing reaches the
// network. Prints "ready" once written, then waits for SIGTERM or SIGINT.
//
//   tovabrook-idle-home ROOT [--urgent N] [--churn SECONDS]
//
// ROOT is the home; settings go to ROOT/.config. `--urgent N` leaves the last N Claude sessions
// waiting for a permission, which never calms down, with the strip at medium size. `--churn S`
// starts a new Claude session and a new Codex thread every S seconds, each finishing a turn, and
// ends the oldest such pair once more than `churnKept` of them run, so the sessions the app has
// seen keep growing as over a long day.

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

constexpr std::size_t churnKept = 5;

struct Options {
  std::filesystem::path root;
  int urgent = 0;
  std::optional<int> churnSeconds;
};

std::optional<int> positive(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1 || value > 1'000'000) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<Options> parse(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) return std::nullopt;
  Options options{.root = std::filesystem::absolute(argv[1]), .urgent = 0, .churnSeconds = {}};
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const std::optional<int> value = positive(argv[i + 1]);
    if (!value) return std::nullopt;
    if (flag == "--urgent")
      options.urgent = *value;
    else if (flag == "--churn")
      options.churnSeconds = value;
    else
      return std::nullopt;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::fputs("usage: tovabrook-idle-home ROOT [--urgent N] [--churn SECONDS]\n", stderr);
    return 2;
  }
  using namespace SyntheticHomes;
  const fs::path& root = options->root;
  const Instant now = wallClock();
  const Instant finished = now - 3600;
  // One prompt and one stop per Claude session and a stop per Codex one, an hour ago: each is
  // done and has grown drowsy.
  const Shape shape{.claudeSessions = 100,
                    .jobs = 0,
                    .transcriptBytes = 20'000,
                    .codexThreads = 50,
                    .backlog = 50 + 2 * 100,
                    .statuses = {"idle"},
                    .waitingForPermission = options->urgent};
  SyntheticHome home(root, Layout::home(), shape, finished);
  home.appendCodexStops(finished);

  nlohmann::json settings{{"welcomeDone", true},
                          {"hookConsentShown", true},
                          {"codexAskShown", true},
                          {"updateDisclosureShown", true},
                          {"lastLaunch", finished.secondsSince1970()},
                          {"checkForUpdates", false}};
  if (options->urgent > 0) settings["stripSize"] = "medium";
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
  }
  return 0;
}
