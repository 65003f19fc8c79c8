/*
 * Checks which home folder the app picks, first through the choosing function alone and then with
 * the built app and hook helper as real processes.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QProcess>

#include "App/AppHome.h"
#include "AppProcess.h"
#include "FileText.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(AppHome, TheOverrideThenTheAgentsHomeThenThePasswdHome) {
  const auto passwd = []() -> std::optional<std::string> { return "/home/passwd"; };
  struct Case {
    const char* override;
    const char* home;
    std::string chosen;
  };
  // An empty override counts as unset, and a home that is empty or relative is passed over for the
  // passwd entry.
  for (const Case& c :
       {Case{"/tmp/bench", "/home/env", "/tmp/bench"}, Case{"", "/home/env", "/home/env"},
        Case{nullptr, "/home/env", "/home/env"}, Case{nullptr, "relative", "/home/passwd"},
        Case{nullptr, "", "/home/passwd"}, Case{nullptr, nullptr, "/home/passwd"}})
    EXPECT_EQ(AppHome::chosen(c.override, c.home, passwd), c.chosen)
        << (c.override ? c.override : "-") << " " << (c.home ? c.home : "-");
  // With no source left the answer is an empty string.
  EXPECT_EQ(AppHome::chosen(nullptr, nullptr, [] { return std::optional<std::string>(); }), "");
}

// The built app and the hook helper, given only HOME, keep one support folder there: the log
// the helper writes is the one the app reads.
TEST(AppHome, TheAppAndTheHelperShareTheSupportFolderOfHome) {
  const TempDir home;
  AppProcess app(home.path());
  // An inherited override would win over HOME and move the support folder out of the temporary
  // tree.
  app.unset("TOVABROOK_HOME");
  app.start();
  const fs::path support = home.path() / ".local/share/Tovabrook";
  // This output line is the sign that startup has got far enough for the folder to be checked.
  ASSERT_TRUE(app.waitForOutput("hook helper:")) << app.output().toStdString();
  EXPECT_TRUE(fs::is_directory(support));

  QProcess helper;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", QString::fromStdString(home.path().string()));
  helper.setProcessEnvironment(environment);
  helper.start(CORVEL_HOOK_PATH, {"claude"});
  ASSERT_TRUE(helper.waitForStarted());
  helper.write(R"({"hook_event_name":"Stop","session_id":"s"})");
  // Closing the channel gives the helper the end of its input, so a read up to that end can
  // return.
  helper.closeWriteChannel();
  ASSERT_TRUE(helper.waitForFinished());
  EXPECT_NE(readFile(support / "hook-events.jsonl"), "");
}

}  // namespace
