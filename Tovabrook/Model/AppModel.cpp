#include "Model/AppModel.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <QPointer>

#include "Celebration/DoneCelebration.h"
#include "Celebration/WakeCelebration.h"
#include "Codex/CodexLocator.h"
#include "Hooks/HookTarget.h"
#include "L10n/Localizer.h"
#include "Platform/AppActivation.h"
#include "Platform/OpenLog.h"
#include "Platform/TerminalFocus.h"

AppModel::AppModel(CorvelEnvironment env, std::unique_ptr<AppSettings> settings, Executor& executor,
                   std::optional<ActivityGate::Buses> buses, Platform platform, QObject* parent)
    : QObject(parent),
      executor_(executor),
      platform_(std::move(platform)),
      clock_(env.clock),
      folders_(ToolFolders::of(env, platform_.appFolder,
                               [](const std::string& path) {
                                 std::error_code missing;
                                 return std::filesystem::is_regular_file(path, missing);
                               })),
      reduceMotion_(buses ? std::optional(buses->session) : std::nullopt),
      gate_(executor, env.clock, std::move(buses)),
      opener_(*platform_.workspace, executor),
      store_(env, executor),
      supportDir_(env.supportDir.string()),
      settings_(std::move(settings)),
      hooks_(folders_.claudeSettings, supportDir_, folders_.helper),
      codexHooks_(
          HookTarget::codex((std::filesystem::path(folders_.codexDir) / "hooks.json").string(),
                            supportDir_),
          supportDir_, folders_.helper) {
  store_.setThresholds(settings_->thresholds());
  installStoreCallbacks();
  store_.setVisibility(settings_->visibility());
  codexTrust_ = CodexTrustTracker(settings_->codexHookSeen());
  updateCodexHookStatus();
  observeStore();
  logStart();
}

AppModel::~AppModel() = default;

void AppModel::installStoreCallbacks() {
  store_.onOpenURL = [this](const std::string& url, CorvelStore::Reply<bool> done) {
    opener_.open(url, settings_->openSessionsIn(), std::move(done));
  };
  terminalScriptsDir_ = (std::filesystem::path(supportDir_) / "terminal-scripts").string();
  store_.onRunInTerminal = [this, scriptsDir = terminalScriptsDir_](
                               const std::string& command, const std::string& cwd,
                               CorvelStore::Reply<std::optional<std::string>> done) {
    platform_.terminals->run(command, cwd, settings_->terminalApp(), scriptsDir, std::move(done));
  };
  store_.onFocusTerminal = [this](std::int32_t pid, CorvelStore::Reply<bool> done) {
    TerminalFocus focus(*platform_.processes, *platform_.windows,
                        [this](const std::string& link) { return workspace().openLink(link); });
    done(focus.focus(pid));
  };
  store_.codexAppInstalled = [this] { return workspace().isInstalled(Workspace::codexApp); };
  store_.openMode = [this](SessionProvider provider) {
    if (provider == SessionProvider::codex)
      return settings_->codexOpenIn() == CodexOpener::app ? OpenMode::app : OpenMode::terminal;
    const SessionOpener opener = settings_->openSessionsIn();
    if (opener != SessionOpener::app) return opener;
    return workspace().isInstalled(Workspace::claudeApp) ? OpenMode::app : OpenMode::terminal;
  };
  store_.onOpenDesktopApp = [this](CorvelStore::Reply<DesktopAppOpen> done) {
    opener_.openClaudeApp(std::move(done));
  };
  store_.onSessionsLeft = [this](const std::set<std::string>& ids) { forgetFailures(ids); };
  store_.onActivateApp = [this](const std::vector<std::string>& ids,
                                CorvelStore::Reply<bool> done) {
    done(AppActivation::activate(ids, *platform_.processes, *platform_.windows));
  };
  store_.codexCommand = [this](CorvelStore::Reply<std::optional<std::string>> done) {
    executor_.inBackground(
        Executor::Priority::userInitiated,
        [&executor = executor_, loginPATH = platform_.loginPATH, done = std::move(done)] {
          auto path = CodexLocator::find(loginPATH(), std::string(CodexLocator::bundledPath));
          executor.onMain([done, path = std::move(path)] { done(path); });
        });
  };
  store_.onStateChange = [model = QPointer<AppModel>(this)](const Friend& who,
                                                            const std::optional<CorvelState>& from,
                                                            const CorvelState& to) {
    if (model) model->onStateChange(who, from, to);
  };
}

void AppModel::observeStore() {
  const auto reemit = [this](auto& published, void (AppModel::*changed)()) {
    published.observe([this, changed](const auto&) { emit(this->*changed)(); });
  };
  reemit(store_.friends, &AppModel::storeFriendsChanged);
  reemit(store_.pastFriends, &AppModel::storePastFriendsChanged);
  reemit(store_.thresholds, &AppModel::storeThresholdsChanged);
  reemit(store_.waking, &AppModel::storeWakingChanged);
  reemit(store_.visibility, &AppModel::storeVisibilityChanged);
  reemit(store_.folders, &AppModel::storeFoldersChanged);
  reemit(store_.screenedCount, &AppModel::storeScreenedCountChanged);
  reemit(store_.screenedPastCount, &AppModel::storeScreenedPastCountChanged);
  reemit(store_.codexSource, &AppModel::storeCodexSourceChanged);
  reemit(store_.lastCodexHookEventAt, &AppModel::storeLastCodexHookEventAtChanged);
}

void AppModel::logStart() const {
  if (!openLog().isDebugEnabled()) return;
  const std::string table = Localizer::englishTablePath();
  const bool loaded = Localizer::parseStrings(table).has_value();
  qCDebug(openLog, "hook helper: %s; English table: %s (%s)",
          folders_.helper ? folders_.helper->c_str() : "none", table.c_str(),
          loaded ? "loaded" : "not loaded");
}

void AppModel::onStateChange(const Friend& who, const std::optional<CorvelState>& from,
                             const CorvelState& to) {
  if (DoneCelebration::shouldCelebrate(from, to)) celebrate(who.id);
  if (WakeCelebration::shouldPlay(from, to)) wakeUp(who.id);
  play(sounds_.stateChanged(who.id, from, to, settings_->doneChime(), quiet(), clock_(),
                            settings_->theme()));
}

bool AppModel::quiet() const { return gate_.screenLocked() || gate_.screensAsleep(); }

void AppModel::play(std::optional<SoundEffect> effect) {
  if (effect) platform_.sounds->play(*effect);
}
