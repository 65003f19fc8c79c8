/*
 * Checks how a process probe tells a shared Codex server from an ordinary Codex session: by
 * default, from fake process data, and with real child processes. The system probe goes by the
 * first argument after the program name, which has to be exactly "app-server". The last test shows
 * what depends on it: CodexReconciler does not verify such a server for a signal.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "Codex/CodexReconciler.h"
#include "FakeProcessProbe.h"
#include "FakeProcessSource.h"
#include "FileText.h"
#include "Process/SystemProcessProbe.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(SharedCodexServer, NoProbeKnowsOneUnlessTold) {
  // Only these two methods are overridden, so isSharedCodexServer falls back to the interface's
  // own answer, false, even for a process reported alive.
  struct Minimal : ProcessProbing {
    bool isAlive(std::int32_t, const std::optional<std::string>&) const override { return true; }
    Instant bootTime() const override { return Instant(0); }
  } const minimal;
  EXPECT_FALSE(static_cast<const ProcessProbing&>(minimal).isSharedCodexServer(5));

  FakeProcessProbe fake({5, 6}, Instant(0));
  fake.edit([](FakeProcessProbe::Tables& tables) { tables.sharedServers.insert(5); });
  EXPECT_TRUE(fake.isSharedCodexServer(5));
  EXPECT_FALSE(fake.isSharedCodexServer(6));
}

TEST(SharedCodexServer, TheSystemProbeReadsTheFirstArgument) {
  using namespace std::string_literals;
  const auto source = std::make_shared<FakeProcessSource>();
  // Arguments are separated by NUL, and the s suffix keeps those NULs, where a plain literal would
  // end at the first one. "codex app-server" with a space is therefore a single argument and does
  // not match, nor does "app-server" in second place.
  const struct {
    std::int32_t pid;
    std::optional<std::string> cmdline;
    bool shared;
  } cases[] = {
      {10, "codex\0app-server\0--managed-daemon\0"s, true},
      {11, "/usr/bin/codex\0app-server\0"s, true},
      {12, "codex\0app-server"s, true},  // cut short of its last NUL
      {13, "codex\0"s, false},
      {14, "codex\0resume\0app-server\0"s, false},
      {15, "codex app-server\0"s, false},
      {16, "codex\0app-server-x\0"s, false},
      {17, ""s, false},  // a zombie has no arguments
      {18, std::nullopt, false},
  };
  for (const auto& c : cases) source->processes[c.pid] = {.cmdline = c.cmdline};
  const SystemProcessProbe probe(source);
  for (const auto& c : cases) EXPECT_EQ(probe.isSharedCodexServer(c.pid), c.shared) << c.pid;
  // Neither an id without a process nor 0 counts as a server.
  EXPECT_FALSE(probe.isSharedCodexServer(99));
  EXPECT_FALSE(probe.isSharedCodexServer(0));
}

TEST(SharedCodexServer, AHeldProcessIsAskedOnceAndAReusedPidAfresh) {
  using namespace std::string_literals;
  const auto source = std::make_shared<FakeProcessSource>();
  source->processes[10] = {
      .exe = "/usr/bin/codex", .cmdline = "codex\0app-server\0"s, .startTicks = 5};
  const SystemProcessProbe probe(source);
  ASSERT_TRUE(probe.startTime(10));  // verified, and held from here on
  EXPECT_TRUE(probe.isSharedCodexServer(10));
  const int calls = source->calls;
  EXPECT_TRUE(probe.isSharedCodexServer(10));
  // The call count has not moved, so the second answer for the held process came from memory.
  EXPECT_EQ(source->calls, calls);
  // Another process under the id: the held one is let go, and the new one's arguments count.
  source->processes[10] = {.exe = "/usr/bin/codex", .cmdline = "codex\0"s, .startTicks = 9};
  // The id and the executable are the same as before; the start ticks, 9 instead of 5, are what
  // mark this as another process.
  ASSERT_TRUE(probe.startTime(10));
  EXPECT_FALSE(probe.isSharedCodexServer(10));
}

// A copy of the shell named "codex", run as `codex <argument>` in a folder where <argument> is
// a script that prints its pid and waits for its input to close.
struct RunningCodex {
  // Declared before child because launch fills this folder while child is being built. Destruction
  // runs the other way, so the folder outlives the child object.
  TempDir bin;
  ChildProcess child;
  int pid = 0;

  explicit RunningCodex(const std::string& argument)
      : child("/bin/sh", {"-c", launch(bin, argument)}) {
    // Waits for the script's first line, so once the constructor returns the copied shell is
    // already running under the name codex. The pid is that of the shell itself, since exec keeps
    // the process id.
    pid = std::stoi(child.readLine());
  }

  static std::string launch(const TempDir& bin, const std::string& argument) {
    const fs::path codex = bin.path() / "codex";
    fs::copy_file("/bin/sh", codex);
    fs::permissions(codex, fs::perms::owner_all);
    writeFile(bin.path() / argument, "echo $$; read ignored\n");
    // The cd lets the script be named by its bare file name, so that the first argument is exactly
    // the given word and not a path. The exec leaves no outer shell in between.
    return "cd \"" + bin.path().string() + "\" && exec \"" + codex.string() + "\" " + argument;
  }
};

TEST(SharedCodexServer, ARealAppServerIsNeverVerifiedForASignal) {
  const SystemProcessProbe probe;
  RunningCodex server("app-server");
  RunningCodex session("session");
  // Both processes have the same executable name, so only their arguments can tell them apart.
  ASSERT_EQ(probe.executableName(server.pid), "codex");
  ASSERT_EQ(probe.executableName(session.pid), "codex");
  EXPECT_TRUE(probe.isSharedCodexServer(server.pid));
  EXPECT_FALSE(probe.isSharedCodexServer(session.pid));

  const auto serverStart = probe.startTime(server.pid);
  const auto sessionStart = probe.startTime(session.pid);
  ASSERT_TRUE(serverStart && sessionStart);
  // Each process is checked with its own current start time, so the different verdicts come from
  // the server check and not from a stale pid.
  EXPECT_FALSE(CodexReconciler::verifiedForSignal(server.pid, *serverStart, probe));
  EXPECT_TRUE(CodexReconciler::verifiedForSignal(session.pid, *sessionStart, probe));
}

}  // namespace
