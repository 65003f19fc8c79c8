// Spawn-to-exit latency of corvel-hook for the event shapes the agents send, with /bin/true as
// the floor. Usage: corvel-hook-bench [runs]. The Codex cases re-run this program under a copy
// of itself named "codex", so that the helper's ancestor walk finds a real Codex parent, then
// as "codex app-server" below that, as the shared server runs the hooks of its clients.
#include <algorithm>
#include <chrono>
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

struct Case {
  std::string name;
  std::vector<std::string> arguments;
  std::string payload;
};

std::string stopPayload() {
  std::string tasks;
  for (int i = 0; i < 6; ++i) {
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

double runOnce(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& payload, const std::string& home) {
  int input[2];
  if (::pipe(input) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, input[1]);

  std::vector<std::string> environment = {"HOME=" + home, "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> argvStrings = {program};
  argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& entry : argvStrings) argv.push_back(entry.data());
  argv.push_back(nullptr);

  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    std::exit(1);
  ::close(input[0]);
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
  return elapsed;
}

void measure(const std::string& program, const Case& benchCase, int runs) {
  const fs::path scratch = fs::temp_directory_path() / ("corvel-hook-bench-" + std::to_string(::getpid()));
  std::vector<double> samples;
  for (int i = -10; i < runs; ++i) {
    const fs::path home = scratch / std::to_string(i + 10);
    fs::create_directories(home);
    const double ms = runOnce(program, benchCase.arguments, benchCase.payload, home.string());
    if (i >= 0) samples.push_back(ms);
    fs::remove_all(home);
  }
  fs::remove_all(scratch);
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) {
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * static_cast<double>(samples.size())))];
  };
  std::printf("%-34s %6d runs  p50 %6.2f ms  p99 %6.2f ms\n", benchCase.name.c_str(), runs,
              at(0.50), at(0.99));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string helper = CORVEL_HOOK_PATH;
  if (argc >= 3 && std::string(argv[1]) == "--as-codex") {
    measure(helper, {"Codex PermissionRequest (walk)", {"codex"}, permissionPayload()},
            std::atoi(argv[2]));
    // Interactive Codex runs its hooks in a shared server below the client: one more step.
    std::fflush(stdout);
    const std::string server = std::string(argv[0]) + " app-server " + argv[2];
    return std::system(server.c_str()) == 0 ? 0 : 1;
  }
  if (argc >= 3 && std::string(argv[1]) == "app-server") {
    measure(helper, {"Codex PermissionRequest (past server)", {"codex"}, permissionPayload()},
            std::atoi(argv[2]));
    return 0;
  }
  const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 2000;
  measure("/bin/true", {"/bin/true (floor)", {}, ""}, runs);
  measure(helper, {"Claude Stop (~1 KB background_tasks)", {}, stopPayload()}, runs);
  measure(helper, {"Claude PostToolUse (~20 KB output)", {}, postToolUsePayload()}, runs);

  const fs::path codexDir = fs::temp_directory_path() / ("corvel-hook-bench-codex-" + std::to_string(::getpid()));
  fs::create_directories(codexDir);
  const fs::path codex = codexDir / "codex";
  fs::copy_file("/proc/self/exe", codex, fs::copy_options::overwrite_existing);
  fs::permissions(codex, fs::perms::owner_all);
  std::fflush(stdout);
  const std::string command = codex.string() + " --as-codex " + std::to_string(runs);
  const int status = std::system(command.c_str());
  fs::remove_all(codexDir);
  return status == 0 ? 0 : 1;
}
