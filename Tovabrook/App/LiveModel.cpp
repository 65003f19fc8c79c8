#include "App/LiveModel.h"

#include <memory>
#include <string>
#include <utility>

#include <QDBusConnection>

#include "App/AppHome.h"
#include "App/LivePlatform.h"
#include "Files/FileSystem.h"
#include "Model/AppModel.h"
#include "Platform/OpenLog.h"
#include "Platform/QtExecutor.h"
#include "Settings/ConfigFolder.h"
#include "Settings/LoginItem.h"
#include "Settings/SettingsDomain.h"

namespace {

std::unique_ptr<AppSettings> liveSettings(const CorvelEnvironment& env) {
  const std::string config = ConfigFolder::current(env.home);
  auto domain = SettingsDomain::file(
      FileSystem::system(), SettingsDomain::pathIn(config), env.clock,
      [](const std::string& warning) { qCWarning(openLog, "%s", warning.c_str()); });
  return std::make_unique<AppSettings>(std::move(domain), LoginItem::live(config), env.home);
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
        LivePlatform::make());
  }();
  return *model;
}
