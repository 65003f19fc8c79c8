/*
 * Runs the probe against real child processes. A sleeping child is compared with a stat record
 * read separately, then killed to see the answers change; shells copied under the names code and
 * codex build parent chains of known shape. Those shells print their pid and wait for input, so a
 * test reads the pid first and questions the probe while the process is still there.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "CodexAncestor.h"
#include "Process/SystemProcessProbe.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// Programs are told apart by the file name of their executable, so a shell copied under another
// name passes for that program. copy_file throws if the name is already taken, so use a name once
// per folder.
std::string copyOf(const std::string& program, const TempDir& bin, const std::string& name) {
  const fs::path copy = bin.path() / name;
  fs::copy_file(program, copy);
  fs::permissions(copy, fs::perms::owner_all);
  return copy.string();
}

// A shell that prints its pid and then waits for its input to close; the trailing ":" keeps a
// shell from exec'ing its last command, so the parent chain stays as written.
std::string announcingShell(const std::string& shell) {
  return "\"" + shell + "\" -c 'echo $$; read ignored; :'";
}

TEST(SystemProcessProbeLive, ChildStartTimeAndStartDateAgree) {
  const SystemProcessProbe probe;
  ChildProcess child("/bin/sleep", {"30"});
  ASSERT_GT(child.pid(), 0);
  const auto start = probe.startTime(child.pid());
  const auto date = SystemProcessProbe::startDate(child.pid());
  ASSERT_TRUE(start);
  ASSERT_TRUE(date);
  EXPECT_EQ(*start, date->secondsSince1970());
  EXPECT_EQ(probe.executableName(child.pid()), "sleep");
  EXPECT_EQ(SystemProcessProbe::parent(child.pid()), ::getpid());

  const auto stat = CodexAncestor::parseStat(*CodexAncestor::readStat(child.pid()));
  ASSERT_TRUE(stat);
  EXPECT_TRUE(probe.isAlive(child.pid(), std::nullopt));
  EXPECT_TRUE(probe.isAlive(child.pid(), std::to_string(stat->startTicks)));
  EXPECT_FALSE(probe.isAlive(child.pid(), std::to_string(stat->startTicks + 1)));
  EXPECT_TRUE(probe.isAlive(child.pid(), *SystemProcessProbe::formatStart(child.pid())));
  EXPECT_EQ(probe.bootTime(), Instant(*CodexAncestor::bootTime()));

  // A killed child remains a zombie that still has its pid until it is reaped, so the wait has to
  // come before the checks.
  const int pid = child.pid();
  ::kill(pid, SIGKILL);
  child.wait();
  EXPECT_FALSE(probe.isAlive(pid, std::nullopt));
  EXPECT_FALSE(probe.isAlive(pid, std::to_string(stat->startTicks)));
  EXPECT_FALSE(probe.startTime(pid));
}

TEST(SystemProcessProbeLive, AChildOfAnAppExecutableRunsInTheApp) {
  const SystemProcessProbe probe;
  TempDir bin;
  const std::string code = copyOf("/bin/sh", bin, "code");
  // The single quotes leave $$ to the inner shell, so the pid read below is that of the child,
  // whose parent is the shell running as code.
  ChildProcess app(code, {"-c", announcingShell("/bin/sh") + "; :"});
  const int child = std::stoi(app.readLine());
  EXPECT_TRUE(probe.parentRunsInApp(child));
  EXPECT_EQ(probe.parentAppBundleID(child), "com.microsoft.VSCode");

  ChildProcess shell("/bin/sh", {"-c", announcingShell("/bin/sh") + "; :"});
  const int plain = std::stoi(shell.readLine());
  EXPECT_FALSE(probe.parentRunsInApp(plain));
}

TEST(SystemProcessProbeLive, CodexStartedFromAShellIsATerminalCodex) {
  const SystemProcessProbe probe;
  TempDir bin, terminalFolder, ideFolder;
  const std::string codex = copyOf("/bin/sh", bin, "codex");
  const std::string code = copyOf("/bin/sh", bin, "code");
  const auto below = [&](const TempDir& folder) {
    return "cd \"" + folder.path().string() + "\" && " + announcingShell(codex) + "; :";
  };
  ChildProcess terminal("/bin/sh", {"-c", below(terminalFolder)});
  ChildProcess ide(code, {"-c", below(ideFolder)});
  // Reading the line also waits for the right moment: the pid is printed after the cd and by the
  // codex shell itself, so folder and executable are settled.
  const int terminalCodex = std::stoi(terminal.readLine());
  const int ideCodex = std::stoi(ide.readLine());
  EXPECT_EQ(probe.executableName(terminalCodex), "codex");
  EXPECT_EQ(probe.executableName(ideCodex), "codex");

  // Other processes come and go meanwhile; one of them vanishing mid-way gives "cannot tell".
  std::optional<std::set<std::string>> folders;
  // An empty set is an answer and ends the loop; only nullopt is tried again.
  for (int attempt = 0; attempt < 5 && !folders; ++attempt) folders = probe.terminalCodexFolders();
  ASSERT_TRUE(folders);
  // The kernel reports a working directory with symlinks resolved, so the expected paths are made
  // canonical too.
  EXPECT_TRUE(folders->contains(fs::canonical(terminalFolder.path()).string()));
  EXPECT_FALSE(folders->contains(fs::canonical(ideFolder.path()).string()));
  EXPECT_EQ(SystemProcessProbe::cwd(terminalCodex), fs::canonical(terminalFolder.path()).string());
}

}  // namespace
