/*
 * Starts a fake emulator through TerminalLauncher and checks which program ran, with which
 * arguments, and what the shell then did. The fixture builds a private PATH folder; run() waits
 * for the launcher's answer, where nullopt is success and a text is the failure; recorded() then
 * waits for the argument list that the fake leaves behind. The emulator runs apart from the test,
 * so its effects on disk are polled rather than read at once.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "BusWait.h"
#include "FileText.h"
#include "L10n/L10n.h"
#include "Platform/TerminalLauncher.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

using Failure = std::optional<std::string>;

// A fake emulator (it records how it was started, then runs the file with sh) installed as
// real files under real/ and reached through links in bin/, the only folder on PATH.
class TerminalLauncherTest : public ::testing::Test {
 protected:
  TerminalLauncherTest() {
    fs::create_directories(real());
    fs::create_directories(bin());
  }

  fs::path real() const { return dir.path() / "real"; }
  fs::path bin() const { return dir.path() / "bin"; }
  fs::path scripts() const { return dir.path() / "support/terminal-scripts"; }
  fs::path record() const { return real() / "record"; }

  // An emulator named `name` in real/, linked as `link` in bin/.
  void install(const std::string& name, const std::string& link) {
    // Two links may share one emulator, and copy_file fails when the target exists. create_symlink
    // fails on an existing link too, so a test that reuses a link name must empty bin/ first.
    if (!fs::exists(real() / name))
      fs::copy_file(fs::path(TEST_FIXTURES_DIR) / "fake-emulator", real() / name);
    fs::create_symlink(real() / name, bin() / link);
  }

  TerminalLauncher::Host host(std::optional<std::string> terminal = std::nullopt) const {
    return {std::move(terminal), bin().string(), home};
  }

  // The launcher's answer, once it has come on the main thread.
  Failure run(const TerminalLauncher::Host& with, const std::string& command,
              const std::string& cwd, TerminalApp app = TerminalApp::terminal,
              std::optional<std::string> scriptsDir = std::nullopt, int* answers = nullptr) {
    // An unset folder becomes the fixture's own, so this helper cannot express having none; the
    // last test calls the launcher itself for that. An empty string is passed on as given.
    if (!scriptsDir) scriptsDir = scripts().string();
    Failure answer;
    int count = 0;
    {
      // The inner scope ends the launcher before the events below are processed, so a second
      // answer still queued would raise count above 1. The lambda refers to answer and count,
      // which therefore live outside the scope.
      TerminalLauncher launcher(with);
      launcher.run(command, cwd, app, scriptsDir, [&](Failure failure) {
        answer = std::move(failure);
        ++count;
      });
      EXPECT_TRUE(waitFor([&] { return count > 0; }));
    }
    QCoreApplication::processEvents();
    if (answers) *answers = count;
    EXPECT_EQ(count, 1);
    return answer;
  }

  // The recorded argument vector once the fake has started, the program first.
  std::vector<std::string> recorded() const {
    if (!waitFor([&] { return fs::exists(record()); })) return {};
    std::ifstream lines(record());
    std::vector<std::string> vector;
    for (std::string line; std::getline(lines, line);) vector.push_back(line);
    return vector;
  }

  static std::string cannotOpen(const std::string& why) {
    return L10n::tr("터미널을 열지 못했어요: %@", why);
  }

  TempDir dir;
  std::string home = std::getenv("HOME");
};

TEST_F(TerminalLauncherTest, TheShellGetsTheHostileFolderAsOneWord) {
  install("xterm", "x-terminal-emulator");
  // A shell that expanded this name would run touch and leave a pwned file in its working folder,
  // hence the search through several places below.
  const fs::path folder = dir.path() / "x/$(touch pwned)";
  fs::create_directories(folder);
  EXPECT_EQ(run(host(), "pwd > where", folder.string()), std::nullopt);
  ASSERT_TRUE(waitFor([&] { return fs::exists(folder / "where"); }));
  // The redirection creates the file before pwd writes to it, so content is awaited separately
  // from existence.
  EXPECT_TRUE(waitFor([&] { return readFile(folder / "where") == folder.string() + "\n"; }));
  for (const fs::path& place : {dir.path(), dir.path() / "x", fs::path(home), scripts(), real()})
    EXPECT_FALSE(fs::exists(place / "pwned")) << place;

  const auto vector = recorded();
  ASSERT_EQ(vector.size(), 3u);
  EXPECT_EQ(vector[0], (bin() / "x-terminal-emulator").string());
  EXPECT_EQ(vector[1], "-e");
  EXPECT_EQ(fs::path(vector[2]).parent_path(), scripts());
  // Single quotes keep the folder one literal word, the && skips the command when cd fails, and
  // the last line leaves a shell open in the terminal once the command is done.
  EXPECT_EQ(readFile(vector[2]),
            "#!/bin/sh\ncd '" + folder.string() + "' && pwd > where\nexec \"${SHELL:-/bin/sh}\"\n");
}

TEST_F(TerminalLauncherTest, AFolderWithALineFeedRunsAtHome) {
  install("xterm", "x-terminal-emulator");
  const fs::path folder = dir.path() / "a\nb";
  fs::create_directories(folder);
  const fs::path where = fs::path(home) / "where";
  EXPECT_EQ(run(host(), "pwd > where", folder.string()), std::nullopt);
  EXPECT_TRUE(waitFor([&] { return fs::exists(where) && readFile(where) == home + "\n"; }));
  EXPECT_FALSE(fs::exists(folder / "where"));
  // Home outlives this test, unlike dir, and a file left here would satisfy the same wait in a
  // later run of it.
  fs::remove(where);
}

TEST_F(TerminalLauncherTest, ArgumentsFollowTheLinksTarget) {
  const struct {
    const char* realName;
    const char* program;  // what runs: the link, or the emulator's own launcher on PATH
    // The vector holds the program, these options and the script, so its size is the options plus
    // 2: 4 entries for wezterm, 2 for kitty.
    std::vector<std::string> options;
  } cases[] = {
      {"gnome-terminal.wrapper", "gnome-terminal", {"--"}},
      {"konsole", "x-terminal-emulator", {"-e"}},
      {"xfce4-terminal", "x-terminal-emulator", {"-x"}},
      {"kitty", "x-terminal-emulator", {}},
      {"wezterm-gui", "wezterm", {"start", "--"}},
  };
  for (const auto& c : cases) {
    fs::remove_all(bin());
    fs::create_directories(bin());
    // With the old record in place, recorded() would return at once with the previous round's
    // arguments.
    fs::remove(record());
    install(c.realName, "x-terminal-emulator");
    if (std::string(c.program) != "x-terminal-emulator") install(c.realName, c.program);
    EXPECT_EQ(run(host(), "true", "~"), std::nullopt) << c.realName;
    auto vector = recorded();
    ASSERT_EQ(vector.size(), c.options.size() + 2) << c.realName;
    EXPECT_EQ(vector.front(), (bin() / c.program).string()) << c.realName;
    EXPECT_EQ(std::vector<std::string>(vector.begin() + 1, vector.end() - 1), c.options)
        << c.realName;
    EXPECT_TRUE(vector.back().ends_with(".command")) << c.realName;
  }
}

TEST_F(TerminalLauncherTest, TheTerminalVariableNamesOneProgram) {
  install("foot", "my-terminal");
  install("xterm", "x-terminal-emulator");
  EXPECT_EQ(run(host("my-terminal"), "true", "~"), std::nullopt);
  EXPECT_EQ(recorded().front(), (bin() / "my-terminal").string());
}

TEST_F(TerminalLauncherTest, AnITermOrWarpChoiceRunsInTheDefaultTerminal) {
  install("xterm", "x-terminal-emulator");
  for (const TerminalApp app : {TerminalApp::iterm, TerminalApp::warp}) {
    fs::remove(record());
    EXPECT_EQ(run(host(), "true", "~", app), std::nullopt);
    EXPECT_EQ(recorded().size(), 3u);
  }
  EXPECT_FALSE(TerminalLauncher::installed("com.googlecode.iterm2"));
  EXPECT_FALSE(TerminalLauncher::installed("dev.warp.Warp-Stable"));
}

TEST_F(TerminalLauncherTest, FailuresAnswerOnceWithTheirText) {
  install("xterm", "x-terminal-emulator");
  int answers = 0;
  // With xterm installed, four calls fail for a different reason each: an empty scripts folder
  // name, a plain file in the folder's place, a terminal that is not on PATH, and no PATH at all.
  EXPECT_EQ(run(host(), "true", "~", TerminalApp::terminal, std::string(), &answers),
            cannotOpen("Terminal"));
  const std::string notAFolder = (dir.path() / "plain").string();
  writeFile(notAFolder, "");
  EXPECT_EQ(run(host(), "true", "~", TerminalApp::iterm, notAFolder), cannotOpen("Terminal"));
  EXPECT_EQ(run(host("missing-terminal"), "true", "~"), cannotOpen("Terminal"));
  EXPECT_EQ(run({std::nullopt, std::nullopt, home}, "true", "~"), cannotOpen("Terminal"));

  // An executable that the system cannot start gives the system's reason.
  fs::remove(bin() / "x-terminal-emulator");
  // The literal is split because E and F are hex digits and would be read as part of the escape
  // before them. The length keeps the zero byte: 1 + 3 + 1 + 7 = 12.
  writeFile(bin() / "x-terminal-emulator", std::string("\x7f"
                                                       "ELF\0garbage",
                                                       12));
  fs::permissions(bin() / "x-terminal-emulator", fs::perms::owner_all);
  const Failure failure = run(host(), "true", "~");
  ASSERT_TRUE(failure);
  // The reason's wording depends on the system, so the test rules out the two fixed texts and then
  // checks just the start.
  EXPECT_NE(*failure, cannotOpen("Terminal"));
  EXPECT_NE(*failure, cannotOpen(L10n::tr("알 수 없는 오류")));
  EXPECT_TRUE(failure->starts_with(cannotOpen("")));
}

TEST_F(TerminalLauncherTest, NoScriptsFolderCannotMakeTheScript) {
  install("xterm", "x-terminal-emulator");
  TerminalLauncher launcher(host());
  Failure answer;
  int count = 0;
  launcher.run("true", "~", TerminalApp::warp, std::nullopt, [&](Failure failure) {
    answer = std::move(failure);
    ++count;
  });
  EXPECT_TRUE(waitFor([&] { return count > 0; }));
  EXPECT_EQ(answer, L10n::tr("터미널을 열 스크립트를 만들지 못했어요"));
  EXPECT_FALSE(fs::exists(record()));
}

}  // namespace
