/*
 * Assembles a model that shows sample friends at a fixed moment. Each call names a fresh temporary
 * root and points the environment's folders at it, then builds the settings, hands both to the
 * model and fills its store. The two-argument overload only supplies in-memory settings.
 */
#include "Render/Marketing.h"

#include <filesystem>
#include <string>
#include <utility>

#include <QDir>
#include <QUuid>

#include "App/LivePlatform.h"
#include "Files/FileSystem.h"
#include "L10n/L10n.h"
#include "Render/NoProbe.h"
#include "Render/NoRunner.h"
#include "Samples/SampleCorvel.h"
#include "Settings/LoginItem.h"

namespace Marketing {

namespace {

// Only names the folder. The random id keeps models from sharing paths.
std::filesystem::path newRoot() {
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
  return std::filesystem::path((QDir::tempPath() + "/Tovabrook-marketing-" + id).toStdString());
}

CorvelEnvironment environment(const std::filesystem::path& root, Instant now) {
  CorvelEnvironment env(
      root, root, root, std::nullopt, std::make_shared<NoProbe>(), std::make_shared<NoRunner>(),
      [now] { return now; }, 2, 30, 2, 5);
  env.claudeSettingsURL = root / "settings.json";
  env.codexDir = root / "codex";
  return env;
}

}  // namespace

std::unique_ptr<SampleModel> sampleModel(Instant now, AppTheme theme) {
  // In memory only: a settings file per render would pile up beside the user's own.
  return sampleModel(now, theme, SettingsDomain::inMemory());
}

std::unique_ptr<SampleModel> sampleModel(Instant now, AppTheme theme, SettingsDomain domain) {
  const std::filesystem::path root = newRoot();
  auto env = environment(root, now);
  // The login item points under root, which stays absent, so it reads as off.
  auto settings = std::make_unique<AppSettings>(
      std::move(domain),
      LoginItem(FileSystem::system(), LoginItem::entryPathIn(root.string()), "tovabrook"),
      env.home);
  settings->setTheme(theme);
  auto sample =
      std::make_unique<SampleModel>(std::move(env), std::move(settings), LivePlatform::make());
  // Asked once, so current and past friends come in the same language.
  const bool korean = L10n::isKorean();
  sample->model().store().showSample(SampleCorvel::friends(now, korean),
                                     SampleCorvel::pastFriends(now, korean));
  return sample;
}

}  // namespace Marketing
