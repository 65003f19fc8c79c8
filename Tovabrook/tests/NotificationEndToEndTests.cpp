#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <QProcess>

#include "AppProcess.h"
#include "BusWait.h"
#include "CodexAncestor.h"
#include "FakeNotificationServer.h"
#include "FileText.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

void replace(std::string& text, const std::string& placeholder, const std::string& value) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
    text.replace(at, placeholder.size(), value);
}

// A live Claude Code session of a process this test runs, in its record's folder.
class LiveSession {
 public:
  explicit LiveSession(const fs::path& home)
      : folder_(home / ".claude/sessions"), cwd_(home / "project") {
    fs::create_directories(folder_);
    fs::create_directories(cwd_);
    process_.start("sleep", {"600"});
    process_.waitForStarted();
  }
  ~LiveSession() {
    process_.kill();
    process_.waitForFinished();
  }

  // Rewrites the record as the agent does: a whole new file renamed into place.
  void write(const std::string& status) {
    std::string record = readFile(fs::path(TEST_FIXTURES_DIR) / "live-session.json");
    const auto pid = static_cast<std::int32_t>(process_.processId());
    replace(record, "@PID@", std::to_string(pid));
    replace(record, "@PROC_START@",
            std::to_string(CodexAncestor::parseStat(*CodexAncestor::readStat(pid))->startTicks));
    replace(record, "@CWD@", cwd_.string());
    replace(record, "@STATUS@", status);
    const fs::path file = folder_ / (std::to_string(pid) + ".json");
    writeFile(file.string() + ".tmp", record);
    fs::rename(file.string() + ".tmp", file);
  }

 private:
  fs::path folder_;
  fs::path cwd_;
  QProcess process_;
};

// Settings past the first run, so that the launch goes on to the store without a welcome.
void welcomeDone(const fs::path& home) {
  fs::create_directories(home / "config/Tovabrook");
  writeFile(home / "config/Tovabrook/settings.json", R"({"welcomeDone": true})");
}

// Whether the app's first passes wrote the live session into its registry within 15 s.
bool sessionRegistered(const fs::path& home) {
  const fs::path registry = home / ".local/share/Tovabrook/registry.json";
  return waitFor(
      [&] {
        return readFile(registry).find("5e551000-0000-4000-8000-00000000e2e0") != std::string::npos;
      },
      15000);
}

TEST(NotificationEndToEnd, ASessionThatTurnsToWaitingGivesOneNotifyWithItsTitle) {
  FakeNotificationServer server;
  ASSERT_TRUE(server.ownsItsName());
  const TempDir home;
  LiveSession session(home.path());
  session.write(R"("status":"busy",)");

  welcomeDone(home.path());
  AppProcess app(home.path());
  app.start();
  ASSERT_TRUE(sessionRegistered(home.path())) << app.output().toStdString();
  EXPECT_TRUE(server.notifies().empty());

  session.write(R"("status":"waiting","waitingFor":"permission prompt",)");
  ASSERT_TRUE(waitFor([&] { return !server.notifies().empty(); }, 15000))
      << app.output().toStdString();
  // Further passes see the same state and post nothing more.
  waitFor([&] { return server.notifies().size() > 1; }, 5000);
  ASSERT_EQ(server.notifies().size(), 1u);
  const QList<QVariant> arguments = server.notifies().front().arguments();
  EXPECT_EQ(arguments.value(0).toString(), "Tovabrook");
  EXPECT_TRUE(arguments.value(3).toString().contains("Alpha refactor"))
      << arguments.value(3).toString().toStdString();
  app.signal(SIGTERM);
  EXPECT_EQ(app.exitCode(), 0);
}

// What a session already was when the app started is no news: the launch's publish of the
// registry as loaded, before any pass read the sessions, is no baseline.
TEST(NotificationEndToEnd, ASessionWaitingBeforeTheAppStartedGivesNoNotify) {
  FakeNotificationServer server;
  ASSERT_TRUE(server.ownsItsName());
  const TempDir home;
  LiveSession session(home.path());
  session.write(R"("status":"waiting","waitingFor":"permission prompt",)");

  welcomeDone(home.path());
  AppProcess app(home.path());
  app.start();
  ASSERT_TRUE(sessionRegistered(home.path())) << app.output().toStdString();
  waitFor([&] { return !server.notifies().empty(); }, 3000);
  EXPECT_TRUE(server.notifies().empty());
  app.signal(SIGTERM);
  EXPECT_EQ(app.exitCode(), 0);
}

}  // namespace
