/*
 * Runs the built helper as a real process and judges it by its exit status, its output and the log
 * it leaves in a temporary home. The plain cases feed it a payload and read the log back once it
 * has exited. The Codex cases instead start a chain of shells, wait for the log to fill, and look
 * up the started process before letting it finish, because its start time can be compared only
 * while it still runs. The last test runs many helpers at once against one log.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CodexAncestor.h"
#include "FileText.h"
#include "NestedJSON.h"
#include "RunHelper.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const std::string kHelper = CORVEL_HOOK_PATH;
const std::string kSupport = ".local/share/Tovabrook";

std::vector<std::string> environmentFor(const std::string& home) {
  return {"HOME=" + home, "PATH=/usr/bin:/bin"};
}

std::string logOf(const TempDir& home) { return readFile(home.path() / kSupport / "hook-events.jsonl"); }

// A log line is a time, a tab and a JSON object. Trailing whitespace is legal for the parser, so a
// log of one line can be passed whole, newline included, while a second line would make it throw.
Json recordOf(const std::string& line) { return Json::parse(line.substr(line.find('\t') + 1)); }

void expectSilentSuccess(const RunResult& result) {
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

TEST(CorvelHook, WritesOneLineForAnEvent) {
  TempDir home;
  const auto before = std::chrono::system_clock::now();
  const auto result = runProgram(kHelper, {}, R"({"hook_event_name":"UserPromptSubmit","session_id":"s1","prompt":"hi"})",
                                 environmentFor(home.path().string()));
  expectSilentSuccess(result);
  const std::string log = logOf(home);
  ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_EQ(recordOf(log), (Json{{"hook_event_name", "UserPromptSubmit"}, {"session_id", "s1"}}));
  // The text before the tab is the time in seconds since the epoch; five seconds leave room for a
  // slow start.
  const double time = std::stod(log.substr(0, log.find('\t')));
  const double now = std::chrono::duration<double>(before.time_since_epoch()).count();
  EXPECT_NEAR(time, now, 5);
  EXPECT_EQ(fs::status(home.path() / kSupport).permissions(), fs::perms::owner_all);
}

TEST(CorvelHook, ProviderArgument) {
  // Only the first argument counts and it must match exactly: "Codex" fails on its capital, while
  // "codex" followed by "extra" still sets the provider.
  const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
      {{}, false}, {{"claude"}, false}, {{"Codex"}, false}, {{"codex", "extra"}, true}};
  for (const auto& [arguments, wantProvider] : cases) {
    TempDir home;
    expectSilentSuccess(runProgram(kHelper, arguments, R"({"hook_event_name":"Stop","session_id":"s"})",
                                   environmentFor(home.path().string())));
    const Json record = recordOf(logOf(home));
    EXPECT_EQ(record.contains("provider"), wantProvider);
    // The test runner is no Codex process, so the walk finds nothing.
    EXPECT_FALSE(record.contains("codex_pid"));
  }
}

TEST(CorvelHook, SilentWithoutALine) {
  std::vector<std::string> inputs = {"",
                                     "not json",
                                     "[1]",
                                     "\"text\"",
                                     R"({"hook_event_name":"Stop"})",
                                     std::string(17u << 20, ' ')};
  // The enclosing object is itself one level, hence depth - 1 for the arrays inside it.
  for (const std::size_t depth : {100, 100'000})
    inputs.push_back(R"({"hook_event_name":"Stop","session_id":"s","tool_input":)" +
                     nestedArrays(depth - 1) + "}");
  for (const auto& input : inputs) {
    TempDir home;
    expectSilentSuccess(runProgram(kHelper, {}, input, environmentFor(home.path().string())));
    // The prefix tells the inputs apart without printing megabytes on failure.
    EXPECT_EQ(logOf(home), "") << input.substr(0, 20);
  }
}

TEST(CorvelHook, OversizedPayloadIsDrainedAndDropped) {
  TempDir home;
  std::string payload = R"({"hook_event_name":"PostToolUse","session_id":"s","tool_response":")";
  // The filler alone is 16,777,216 bytes, exactly maxPayloadBytes, so the JSON around it pushes
  // the payload over the limit.
  payload += std::string(16u << 20, 'x');
  payload += "\"}";
  expectSilentSuccess(runProgram(kHelper, {}, payload, environmentFor(home.path().string())));
  EXPECT_EQ(logOf(home), "");
}

TEST(CorvelHook, SilentWhenTheFolderCannotBeMade) {
  TempDir temp;
  // HOME names a regular file, so no directory can be created beneath it.
  writeFile(temp / "home", "a regular file");
  expectSilentSuccess(runProgram(kHelper, {}, R"({"hook_event_name":"Stop","session_id":"s"})",
                                 environmentFor(temp / "home")));
}

TEST(CorvelHook, SilentWhenTheLockIsHeld) {
  TempDir home;
  const fs::path support = home.path() / kSupport;
  fs::create_directories(support);
  // An flock belongs to the open file description, so this lock also shuts out another process
  // that opens the same file. It is released only after the helper has exited, which means the
  // helper has to give up by itself, after lockTimeoutSeconds.
  const int holder = ::open((support / "hook-events.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  expectSilentSuccess(runProgram(kHelper, {}, R"({"hook_event_name":"Stop","session_id":"s"})",
                                 environmentFor(home.path().string())));
  ::close(holder);
  EXPECT_EQ(logOf(home), "");
}

// For a child between fork and exec: no allocation.
bool writeWhole(const char* path, std::string_view text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The kernel takes an ID map in a single write, so a short write counts as failure and is not
  // continued.
  const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return whole;
}

// Runs the helper with HOME unset as root of a new user and mount namespace in which
// /etc/passwd and /etc/nsswitch.conf are those files of `scratch`: the lookup goes through the
// C library as in real use, yet can name no home but the one in that passwd file. Nothing when
// the system grants no such namespace.
std::optional<RunResult> runWithoutHome(const TempDir& scratch, const std::string& payload) {
  // Marks a setup step that failed in the child, as opposed to an exit status of the helper. A
  // failed exec gives 127 instead, which fails the test rather than skipping it.
  constexpr int noNamespace = 200;
  writeFile(scratch / "payload.json", payload);
  // The strings are all built before the fork, which leaves the child with little more than system
  // calls to make.
  const std::string input = scratch / "payload.json", output = scratch / "output";
  const std::string passwd = scratch / "passwd", nsswitch = scratch / "nsswitch.conf";
  // The format is inside ID, outside ID, count: for user 1000 this is "0 1000 1", making that one
  // user root inside the namespace.
  const std::string uidMap = "0 " + std::to_string(::getuid()) + " 1";
  const std::string gidMap = "0 " + std::to_string(::getgid()) + " 1";
  std::string program = kHelper, path = "PATH=/usr/bin:/bin";
  char* argv[] = {program.data(), nullptr};
  char* envp[] = {path.data(), nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = ::open(input.c_str(), O_RDONLY);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
      ::_exit(noNamespace);
    // The order matters. The maps belong to the new user namespace, so unshare comes first, and an
    // unprivileged process must deny setgroups before it may write gid_map. Making the mount tree
    // private before the bind mounts keeps them from spreading to the rest of the system.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
        !writeWhole("/proc/self/setgroups", "deny") || !writeWhole("/proc/self/uid_map", uidMap) ||
        !writeWhole("/proc/self/gid_map", gidMap) ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(passwd.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nsswitch.c_str(), "/etc/nsswitch.conf", nullptr, MS_BIND, nullptr) != 0)
      ::_exit(noNamespace);
    ::execve(program.c_str(), argv, envp);
    ::_exit(127);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return RunResult{};
  if (WEXITSTATUS(status) == noNamespace) return std::nullopt;
  // Both output streams went into the one file, so text on standard error shows up in out.
  return RunResult{WEXITSTATUS(status), readFile(output), ""};
}

// Also through a source the C library loads as a module, as an LDAP or systemd user's is.
TEST(CorvelHook, WithoutHomeWritesIntoThePasswdHome) {
  // The daemon runs outside the new mount namespace and would answer from the real passwd file.
  if (fs::exists("/var/run/nscd/socket")) GTEST_SKIP() << "nscd would answer the passwd lookup";
  for (const char* source : {"files", "compat"}) {
    TempDir scratch;
    const fs::path home = scratch.path() / "passwd-home";
    fs::create_directory(home);
    // The entry has user ID 0 because the helper runs as root in its namespace; the sixth field is
    // the home it should find.
    writeFile(scratch / "passwd", "root:x:0:0:root:" + home.string() + ":/bin/sh\n");
    writeFile(scratch / "nsswitch.conf", std::string("passwd: ") + source + "\n");
    const auto result = runWithoutHome(scratch, R"({"hook_event_name":"Stop","session_id":"s"})");
    if (!result) GTEST_SKIP() << "no user and mount namespace here";
    expectSilentSuccess(*result);
    const std::string log = readFile(home / kSupport / "hook-events.jsonl");
    ASSERT_FALSE(log.empty()) << source;
    EXPECT_EQ(recordOf(log), (Json{{"hook_event_name", "Stop"}, {"session_id", "s"}})) << source;
  }
}

// A copy of the system shell under the given name starts a shell that runs the helper, as Codex
// does. The trailing ":" keeps either shell from exec'ing its last command.
Json runBelowShellNamed(const std::string& name, std::optional<CodexAncestor::Proc>* parent) {
  TempDir home;
  TempDir bin;
  const fs::path copy = bin.path() / name;
  fs::copy_file("/bin/sh", copy);
  fs::permissions(copy, fs::perms::owner_all);
  writeFile(bin / "payload.json", R"({"hook_event_name":"PermissionRequest","session_id":"t1"})");
  // The outer shell, the renamed copy, starts a plain shell that runs the helper, then waits in
  // read. That wait keeps the process alive under its name while the test looks it up.
  const std::string script = "/bin/sh -c '\"" + kHelper + "\" codex < \"" + (bin / "payload.json") +
                             "\"; :'; read ignored; :";
  auto environment = environmentFor(home.path().string());
  RunningProgram program = startProgram(copy.string(), {"-c", script}, environment);
  *parent = CodexAncestor::systemLookup(program.pid);
  // Polls for at most about five seconds, since the outer shell is still waiting and its exit
  // cannot signal that the helper is done.
  for (int i = 0; i < 500 && logOf(home).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string log = logOf(home);
  EXPECT_EQ(finish(program), 0);
  if (log.empty()) return nullptr;
  Json record = recordOf(log);
  // Added by the test, not written by the helper, so that callers can compare it with codex_pid.
  record["__pid"] = program.pid;
  return record;
}

TEST(CorvelHook, FindsTheCodexParentOfItsShell) {
  std::optional<CodexAncestor::Proc> codex;
  const Json record = runBelowShellNamed("codex", &codex);
  ASSERT_TRUE(codex);
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["codex_pid"], record["__pid"]);
  // std::to_string keeps six decimals of a double, so the expected value is rounded through text
  // before the comparison: 12.3456789 becomes 12.345679.
  EXPECT_DOUBLE_EQ(record["codex_start"].get<double>(), std::stod(std::to_string(codex->start)));
  EXPECT_EQ(record["provider"], "codex");
  EXPECT_EQ(record["hook_event_name"], "PermissionRequest");
}

TEST(CorvelHook, OtherNamesAreNoCodex) {
  // One name differs in case and the other only begins with "codex". The provider is still
  // recorded, as it comes from the argument and not from the walk.
  for (const char* name : {"Codex", "codex-cli"}) {
    std::optional<CodexAncestor::Proc> parent;
    const Json record = runBelowShellNamed(name, &parent);
    ASSERT_TRUE(record.is_object()) << name;
    EXPECT_EQ(record["provider"], "codex");
    EXPECT_FALSE(record.contains("codex_pid")) << name;
    EXPECT_FALSE(record.contains("codex_start")) << name;
  }
}

// Codex's shared server as the real client starts it: a copy of the shell named "codex" run
// as `codex app-server` in a folder where "app-server" is a script that runs the helper, so
// that the helper's parent has exactly those two arguments.
struct SharedServerFolder {
  TempDir home;
  TempDir bin;
  // Initialized from bin, so it must stay declared after it.
  fs::path codex = bin.path() / "codex";

  SharedServerFolder() {
    fs::copy_file("/bin/sh", codex);
    fs::permissions(codex, fs::perms::owner_all);
    writeFile(bin / "payload.json", R"({"hook_event_name":"Stop","session_id":"t1"})");
    writeFile(bin / "app-server",
              "\"" + kHelper + "\" codex < \"" + (bin / "payload.json") + "\"; read ignored; :\n");
  }

  // Runs `command` in the folder and checks that the record the helper wrote names the
  // process started, as it was while running.
  void expectRecordNamesProcessOf(const std::string& program, const std::string& command) {
    RunningProgram started =
        startProgram(program, {"-c", "cd \"" + bin.path().string() + "\" && " + command},
                     environmentFor(home.path().string()));
    for (int i = 0; i < 500 && logOf(home).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Must come before finish, after which the process is gone and its start time can no longer be
    // read.
    const auto process = CodexAncestor::systemLookup(started.pid);
    const std::string log = logOf(home);
    EXPECT_EQ(finish(started), 0);
    ASSERT_TRUE(process);
    // Shows that the started process really runs the copy, which in the exec case means that
    // /bin/sh has been replaced under the same process ID.
    ASSERT_EQ(CodexAncestor::lastComponent(process->path), "codex");
    ASSERT_FALSE(log.empty());
    const Json record = recordOf(log);
    EXPECT_EQ(record["codex_pid"], started.pid);
    EXPECT_DOUBLE_EQ(record["codex_start"].get<double>(),
                     std::stod(std::to_string(process->start)));
  }
};

TEST(CorvelHook, RecordsTheTerminalClientAboveTheSharedServer) {
  // The client stays, as a terminal Codex does, until its input closes.
  SharedServerFolder folder;
  // Two processes named codex are above the helper here, the server and the client that started
  // it. The record must name the outer one, whose process ID startProgram returned.
  folder.expectRecordNamesProcessOf(folder.codex, "./codex app-server; read ignored; :");
}

TEST(CorvelHook, RecordsTheSharedServerWhenNoClientIsAbove) {
  // exec: the server's parent is this test, as after its first client left.
  SharedServerFolder().expectRecordNamesProcessOf("/bin/sh", "exec ./codex app-server");
}

TEST(CorvelHook, ConcurrentWritersNeitherLoseNorTearLines) {
  TempDir home;
  constexpr int workers = 8;
  constexpr int eventsEach = 1000;
  std::vector<std::thread> threads;
  // The workers only count failures; the expectation is checked once, after the joins.
  std::atomic<int> failures = 0;
  for (int worker = 0; worker < workers; ++worker) {
    threads.emplace_back([&, worker] {
      for (int i = 0; i < eventsEach; ++i) {
        const std::string payload = R"({"hook_event_name":"Stop","session_id":"w)" +
                                    std::to_string(worker) + "-" + std::to_string(i) + "\"}";
        const auto result = runProgram(kHelper, {}, payload, environmentFor(home.path().string()));
        if (result.exitStatus != 0 || !result.out.empty() || !result.err.empty()) ++failures;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);

  const std::string log = logOf(home);
  // With a final newline assured, each find in the loop below succeeds and end is never npos.
  ASSERT_TRUE(log.ends_with('\n'));
  std::set<std::string> seen;
  std::size_t lines = 0;
  for (std::size_t start = 0; start < log.size();) {
    const std::size_t end = log.find('\n', start);
    const std::string line = log.substr(start, end - start);
    start = end + 1;
    ++lines;
    const auto tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    // With exceptions turned off, a torn line parses to a discarded value, which is_object rejects
    // with the line in the message.
    const Json record = Json::parse(line.substr(tab + 1), nullptr, false);
    ASSERT_TRUE(record.is_object()) << line;
    seen.insert(record["session_id"].get<std::string>());
  }
  // Both counts must be 8 * 1000 = 8000: a lost event lowers both, while a repeated one raises
  // only the number of lines.
  EXPECT_EQ(lines, static_cast<std::size_t>(workers * eventsEach));
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(workers * eventsEach));
  for (int worker = 0; worker < workers; ++worker)
    for (int i = 0; i < eventsEach; i += 111)
      EXPECT_TRUE(seen.count("w" + std::to_string(worker) + "-" + std::to_string(i)));
}

}  // namespace
