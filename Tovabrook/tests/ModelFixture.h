#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QThread>

#include "FakeAlerts.h"
#include "FakeDesktopWindows.h"
#include "FakeFloatingToast.h"
#include "FakeProcessProbe.h"
#include "FakeProcessSource.h"
#include "FakeRunner.h"
#include "FakeSoundPlayer.h"
#include "FakeUpdateFetcher.h"
#include "FakeWindowStates.h"
#include "FakeWorkspace.h"
#include "Files/FileSystem.h"
#include "ManualExecutor.h"
#include "Model/AppModel.h"
#include "TempDir.h"
#include "Windows/AppWindows.h"

// An application model on a temporary home with in-memory settings, a manual executor, a fake
// `claude` command, workspace, sound player, process table, window list, toast panel and alerts,
// a terminal host, and a login PATH the test sets, with the app's windows on fake window states
// attached. The model is built on first use, so a test can shape the environment first.
class ModelFixture {
 public:
  using Path = std::filesystem::path;

  explicit ModelFixture(nlohmann::json stored = nlohmann::json::object())
      : stored_(std::move(stored)) {
    std::filesystem::create_directories(home() / ".claude/sessions");
    std::filesystem::create_directories(appFolder);
  }

  Path home() const { return dir.path() / "home"; }

  CorvelEnvironment environment() const {
    CorvelEnvironment env(
        home() / ".claude/sessions", home() / ".claude/jobs", support, std::nullopt, probe, runner,
        [this] { return now; }, 2, 30, 2, 5);
    env.home = home().string();
    env.hookHelperURL = helper;
    return env;
  }

  AppModel& model() {
    if (!model_) {
      auto settings = std::make_unique<AppSettings>(
          settingsFile ? SettingsDomain::file(
                             FileSystem::system(), settingsFile->string(), [this] { return now; },
                             [](const std::string&) {})
                       : SettingsDomain::inMemory(stored_),
          LoginItem(FileSystem::system(), LoginItem::entryPathIn((dir.path() / "config").string()),
                    "/usr/bin/tovabrook"),
          home().string(), dockDirection);
      const auto lookUp = [this] {
        loginPATHOffMain = QThread::currentThread() != QCoreApplication::instance()->thread();
        return loginPATH;
      };
      auto terminals = std::make_shared<TerminalLauncher>(terminalHost);
      AppModel::Platform platform{workspace,
                                  sounds,
                                  lookUp,
                                  [this] { ++warmLookups; },
                                  [this] { return claudeOnPATH.load(); },
                                  appFolder.string(),
                                  processes,
                                  windows,
                                  terminals,
                                  toastPanel,
                                  alerts,
                                  updateFetcher,
                                  updateSite};
      model_ = std::make_unique<AppModel>(environment(), std::move(settings), *runOn, std::nullopt,
                                          std::move(platform));
      appWindows_ = std::make_unique<AppWindows>(*model_, windowStates);
      model_->setWindowOpener(appWindows_.get());
    }
    return *model_;
  }

  // The windows the model opens, built with it.
  AppWindows& appWindows() {
    model();
    return *appWindows_;
  }

  TempDir dir;
  Instant now{1'700'000'000};
  ManualExecutor executor;
  Executor* runOn = &executor;  // another executor, when the test sets one before the model is made
  std::shared_ptr<FakeProcessProbe> probe =
      std::make_shared<FakeProcessProbe>(std::set<std::int32_t>{}, Instant::distantPast());
  // The `claude` command, answering what the test scripts.
  std::shared_ptr<FakeRunner> runner = std::make_shared<FakeRunner>();
  std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
  std::shared_ptr<FakeSoundPlayer> sounds = std::make_shared<FakeSoundPlayer>();
  std::optional<std::string> loginPATH;
  std::atomic<bool> claudeOnPATH = false;      // what the `claude` lookup answers
  std::atomic<bool> loginPATHOffMain = false;  // where the last lookup ran
  std::optional<Path> helper;
  Path support = home() / ".local/share/Tovabrook";
  std::optional<Path> settingsFile;     // settings on disk there, in place of the stored values
  Path appFolder = dir.path() / "app";  // holds no hook helper unless the test puts one there
  int warmLookups = 0;
  AppSettings::DockDirection dockDirection = [] { return StripDirection::horizontal; };
  std::shared_ptr<FakeProcessSource> processes = std::make_shared<FakeProcessSource>();
  std::shared_ptr<FakeDesktopWindows> windows = std::make_shared<FakeDesktopWindows>();
  std::shared_ptr<FakeWindowStates> windowStates = std::make_shared<FakeWindowStates>();
  std::shared_ptr<FakeFloatingToast> toastPanel = std::make_shared<FakeFloatingToast>();
  std::shared_ptr<FakeAlerts> alerts = std::make_shared<FakeAlerts>();
  // No update host unless the test names one; the fetcher answers what the test scripts.
  std::shared_ptr<FakeUpdateFetcher> updateFetcher = std::make_shared<FakeUpdateFetcher>();
  std::optional<UpdateSite> updateSite;
  // No emulator to be found unless the test names one.
  TerminalLauncher::Host terminalHost{std::nullopt, std::nullopt, home().string()};

 private:
  nlohmann::json stored_;
  std::unique_ptr<AppModel> model_;
  // After the model, so that the windows, whose contents read the model, go first.
  std::unique_ptr<AppWindows> appWindows_;
};
