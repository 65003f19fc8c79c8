#include "App/LiveModel.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include <QDBusConnection>

#include "App/AppHome.h"
#include "Commands/ProcessRunner.h"
#include "Files/FileSystem.h"
#include "Model/AppModel.h"
#include "Platform/CanberraSoundPlayer.h"
#include "Platform/LinuxWorkspace.h"
#include "Platform/OpenLog.h"
#include "Platform/QtExecutor.h"
#include "Platform/X11/X11Desktop.h"
#include "Process/ProcProcessSource.h"
#include "Prompts/MessageBoxRunner.h"
#include "Settings/ConfigFolder.h"
#include "Settings/LoginItem.h"
#include "Settings/SettingsDomain.h"
#include "Strip/Toast/FloatingToast.h"
#include "Style/Theme.h"
#include "Tray/MenuBar/MenuBarIcon.h"
#include "Update/CurlUpdateFetcher.h"
#include "Update/UpdateSite.h"

namespace {

std::unique_ptr<AppSettings> liveSettings(const CorvelEnvironment& env) {
  const std::string config = ConfigFolder::current(env.home);
  auto domain = SettingsDomain::file(
      FileSystem::system(), SettingsDomain::pathIn(config), env.clock,
      [](const std::string& warning) { qCWarning(openLog, "%s", warning.c_str()); });
  return std::make_unique<AppSettings>(std::move(domain), LoginItem::live(config), env.home);
}

AppModel::Platform livePlatform() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  const auto desktop = std::make_shared<X11Desktop>(X11Desktop::ofApplication());
  return {std::make_shared<LinuxWorkspace>(), std::make_shared<CanberraSoundPlayer>(),
          ProcessRunner::loginPATH, ProcessRunner::warmLookup,
          error ? std::string() : executable.parent_path().string(),
          std::make_shared<ProcProcessSource>(), desktop,
          std::make_shared<TerminalLauncher>(TerminalLauncher::Host::live()),
          std::make_shared<FloatingToast>(FloatingToast::Desk{{}, {}, desktop, desktop}),
          // The tray's mark in ink until the app has an icon of its own.
          std::make_shared<MessageBoxRunner>(MenuBarIcon::icon(false, Theme::ink())),
          std::make_shared<CurlUpdateFetcher>(), UpdateSite::configured()};
}

}  // namespace

AppModel& LiveModel::shared() {
  // Never destroyed: a background task may still run at quit and post back through the
  // executor, and the store may still be waiting for it.
  static AppModel* const model = [] {
    auto* executor = new QtExecutor;
    auto env = CorvelEnvironment::live(AppHome::current());
    auto settings = liveSettings(env);
    return new AppModel(
        std::move(env), std::move(settings), *executor,
        ActivityGate::Buses{QDBusConnection::systemBus(), QDBusConnection::sessionBus()},
        livePlatform());
  }();
  return *model;
}
