// Spawn-to-exit cost of corvel-hook for the event shapes the agents send, against /bin/true.
// Each round runs /bin/true and then the helper, spawned and fed alike, and the ratio is taken
// pair by pair, so that load drifting over the run falls out of it.
// Usage: corvel-hook-bench [rounds]. Each case writes into its own throw-away home, warmed first
// so that the support folder, log and lock exist, as they do for every event but the very first.
// The Codex cases re-run this program under a copy of itself named "codex", so that the
// helper's ancestor walk finds a real Codex parent, then as "codex app-server" below that, as
// the shared server runs the hooks of its clients.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int warmUpRounds = 20;
constexpr int defaultRounds = 3000;
const std::string floorProgram = "/bin/true";

struct Case {
  std::string name;
  std::vector<std::string> arguments;
  std::string payload;
};

std::string stopPayload() {
  std::string tasks;
  for (int i = 0; i < 12; ++i) {
    if (i) tasks += ',';
    tasks += R"({"id":"task-)" + std::to_string(i) +
             R"(","status":"running","type":"shell","description":"npm run build --workspace packages/app-)" +
             std::to_string(i) + R"(","started_at":"2026-12-31T10:00:00.000Z"})";
  }
  return R"({"hook_event_name":"Stop","session_id":"4f1c2a9e-0b7d-4e55-9a61-2c3d4e5f6a7b","transcript_path":"/home/u/.claude/projects/-home-u-proj/4f1c2a9e.jsonl","cwd":"/home/u/proj","stop_hook_active":false,"background_tasks":[)" +
         tasks + "]}";
}

std::string postToolUsePayload() {
  std::string output(20000, 'x');
  for (std::size_t i = 79; i < output.size(); i += 80) output[i] = '\n';
  std::string escaped;
  for (char c : output) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
  return R"({"hook_event_name":"PostToolUse","session_id":"4f1c2a9e-0b7d-4e55-9a61-2c3d4e5f6a7b","tool_name":"Bash","tool_input":{"command":"cat build.log"},"tool_response":{"stdout":")" +
         escaped + R"(","stderr":"","interrupted":false}})";
}

std::string permissionPayload() {
  return R"({"hook_event_name":"PermissionRequest","session_id":"019b5a2e-7c44-7d31-a1f0-3e2d1c0b9a88","cwd":"/home/u/proj","tool_name":"shell","tool_input":{"command":["cargo","test"]}})";
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& entry : strings) out.push_back(entry.data());
  out.push_back(nullptr);
  return out;
}

// Milliseconds from spawn to reaped exit, with `payload` written to the child's standard input.
double runOnce(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& payload, const std::string& home) {
  int input[2];
  if (::pipe(input) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  std::vector<std::string> environment = {"HOME=" + home, "PATH=/usr/bin:/bin"};
  std::vector<std::string> argvStrings = {program};
  argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
  auto envp = pointers(environment);
  auto argv = pointers(argvStrings);

  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    std::exit(1);
  ::close(input[0]);
  // /bin/true may be gone before the payload is written; SIGPIPE is ignored, so that ends it.
  std::size_t written = 0;
  while (written < payload.size()) {
    const ssize_t n = ::write(input[1], payload.data() + written, payload.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::close(input[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);
  return elapsed;
}

// The nearest-rank percentile of sorted samples.
double percentile(const std::vector<double>& sorted, double fraction) {
  const auto rank =
      static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void measure(const std::string& helper, const Case& benchCase, int rounds) {
  const fs::path home =
      fs::temp_directory_path() / ("corvel-hook-bench-" + std::to_string(::getpid()));
  fs::create_directories(home);
  std::vector<double> ratios, helperMs, floorMs;
  for (int round = -warmUpRounds; round < rounds; ++round) {
    const double floor = runOnce(floorProgram, benchCase.arguments, benchCase.payload, home);
    const double own = runOnce(helper, benchCase.arguments, benchCase.payload, home);
    if (round < 0) continue;
    floorMs.push_back(floor);
    helperMs.push_back(own);
    ratios.push_back(own / floor);
  }
  fs::remove_all(home);
  for (auto* samples : {&ratios, &helperMs, &floorMs}) std::sort(samples->begin(), samples->end());
  std::printf("%-38s %6d %6.2fx %6.2fx %7.3f %7.3f %7.3f\n", benchCase.name.c_str(), rounds,
              percentile(ratios, 0.50), percentile(ratios, 0.99), percentile(helperMs, 0.50),
              percentile(helperMs, 0.99), percentile(floorMs, 0.50));
  std::fflush(stdout);
}

// The exit status of `program` run with `arguments` in this environment.
int runAndWait(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> argvStrings = {program};
  argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
  auto argv = pointers(argvStrings);
  pid_t pid = 0;
  int status = 1;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0)
    ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// This program again, under a copy named "codex", measuring the Codex cases from there.
int measureAsCodex(int rounds) {
  const fs::path folder =
      fs::temp_directory_path() / ("corvel-hook-bench-codex-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path codex = folder / "codex";
  fs::copy_file("/proc/self/exe", codex, fs::copy_options::overwrite_existing);
  fs::permissions(codex, fs::perms::owner_all);
  const int status = runAndWait(codex.string(), {"--as-codex", std::to_string(rounds)});
  fs::remove_all(folder);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  const std::string helper = CORVEL_HOOK_PATH;
  if (argc >= 3 && std::string(argv[1]) == "--as-codex") {
    measure(helper, {"Codex PermissionRequest (walk)", {"codex"}, permissionPayload()},
            std::max(1, std::atoi(argv[2])));
    // Interactive Codex runs its hooks in a shared server below the client: one more step.
    return runAndWait(argv[0], {"app-server", argv[2]});
  }
  if (argc >= 3 && std::string(argv[1]) == "app-server") {
    measure(helper, {"Codex PermissionRequest (past server)", {"codex"}, permissionPayload()},
            std::max(1, std::atoi(argv[2])));
    return 0;
  }
  const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : defaultRounds;
  std::printf(
      "Ratios: helper / /bin/true, pair by pair. Times: the helper's, then /bin/true's p50.\n");
  std::printf("%-38s %6s %7s %7s %7s %7s %7s\n", "case", "rounds", "p50", "p99", "p50 ms", "p99 ms",
              "true ms");
  measure(helper, {"Claude Stop (~2 KB)", {}, stopPayload()}, rounds);
  measure(helper, {"Claude PostToolUse (~20 KB)", {}, postToolUsePayload()}, rounds);
  std::fflush(stdout);
  return measureAsCodex(rounds);
}
