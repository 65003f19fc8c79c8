/*
 * Builds the one model the whole process shares, on first use, and turns hook failures into text
 * for the user. The environment comes first because the settings take their home folder and clock
 * from it; the model then takes over both.
 */
#include "Model/AppModel.h"

#include <memory>
#include <utility>
#include <variant>

#include <QDBusConnection>

#include "App/AppHome.h"
#include "BuildVersion.h"
#include "Concurrency/QtExecutor.h"
#include "Files/FileSystem.h"
#include "L10n/L10n.h"
#include "Model/AppVersion.h"
#include "Model/OpenLog.h"
#include "Settings/ConfigFolder.h"
#include "Settings/LoginItem.h"
#include "Settings/SettingsDomain.h"

namespace {

std::unique_ptr<AppSettings> liveSettings(const CorvelEnvironment& env) {
  // The settings file and the login item must agree on the config folder, so it is worked out once
  // for both.
  const std::string config = ConfigFolder::current(env.home);
  auto domain = SettingsDomain::file(
      FileSystem::system(), SettingsDomain::pathIn(config), env.clock,
      [](const std::string& warning) { qCWarning(openLog, "%s", warning.c_str()); });
  return std::make_unique<AppSettings>(std::move(domain), LoginItem::live(config), env.home);
}

}  // namespace

AppModel& AppModel::shared() {
  // Never destroyed: a background task may still run at quit and post back through the
  // executor, and the store may still be waiting for it.
  static AppModel* const model = [] {
    // Handed to the model by reference and never deleted, so it lasts as long as the tasks that
    // post through it.
    auto* executor = new QtExecutor;
    auto env = CorvelEnvironment::live(AppHome::current());
    // Has to run before env is moved into the model below, since it reads env.home and env.clock.
    auto settings = liveSettings(env);
    return new AppModel(
        std::move(env), std::move(settings), *executor,
        ActivityGate::Buses{QDBusConnection::systemBus(), QDBusConnection::sessionBus()});
  }();
  return *model;
}

std::string AppModel::appVersion() { return AppVersion::shown(buildVersion); }

std::string AppModel::message(const HookFailure& failure, bool codex) {
  if (const auto* error = std::get_if<HookInstallerError>(&failure)) {
    if (error->kind == HookInstallerError::Kind::missingHookScript)
      return L10n::tr("앱 안에서 훅 스크립트를 찾지 못했어요. 앱을 다시 설치해 주세요.");
    // The codex flag only picks which file the text names; the other messages ignore it.
    return codex ? L10n::tr(
                       "~/.codex/hooks.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 "
                       "주세요. (%@)",
                       error->detail)
                 : L10n::tr(
                       "~/.claude/settings.json을 읽지 못해서 그대로 뒀어요. 파일을 "
                       "확인해 주세요. (%@)",
                       error->detail);
  }
  // Whatever is not a HookInstallerError is taken to be a FileError; std::get throws if the
  // variant holds anything else.
  return L10n::tr("훅을 바꾸지 못했어요: %@", std::get<FileError>(failure).description());
}
