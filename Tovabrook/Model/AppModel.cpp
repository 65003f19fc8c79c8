/*
 * Joins the store, the settings and the desktop, mostly by passing calls and changes between them.
 * The constructor builds the helpers, gives the store its callbacks and subscribes to changes;
 * launch() then sets things going, once. A state change in the store comes in through
 * onStateChange() and leaves as marks and a sound, while a drop on the map is turned into one
 * action for the marks or the session actions. removeEverything() is the way out, and its steps
 * depend on their order.
 */
#include "Model/AppModel.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <QPointer>

#include "BuildVersion.h"
#include "Celebration/DoneCelebration.h"
#include "Celebration/WakeCelebration.h"
#include "Codex/CodexLocator.h"
#include "L10n/L10n.h"
#include "L10n/Localizer.h"
#include "Model/AppVersion.h"
#include "Model/PathPresence.h"
#include "Platform/AppActivation.h"
#include "Platform/OpenLog.h"
#include "Platform/TerminalFocus.h"
#include "Platform/Trash.h"

// Members are built in the order the header declares them, whatever the order here. That order
// matters: platform_ comes before the members that read it, reduceMotion_ reads the buses before
// gate_ moves them away, and settings_ and store_ exist before the helpers that keep references to
// them.
AppModel::AppModel(CorvelEnvironment env, std::unique_ptr<AppSettings> settings, Executor& executor,
                   std::optional<ActivityGate::Buses> buses, Platform platform, QObject* parent)
    : QObject(parent),
      executor_(executor),
      platform_(std::move(platform)),
      clock_(env.clock),
      folders_(ToolFolders::of(env, platform_.appFolder,
                               [](const std::string& path) {
                                 // With an error code to fill, the check answers false for an
                                 // unreadable or missing path instead of throwing.
                                 std::error_code missing;
                                 return std::filesystem::is_regular_file(path, missing);
                               })),
      reduceMotion_(buses ? std::optional(buses->session) : std::nullopt),
      gate_(executor, env.clock, std::move(buses)),
      opener_(*platform_.workspace, executor),
      store_(env, executor),
      home_(env.home),
      supportDir_(env.supportDir.string()),
      settings_(std::move(settings)),
      updates_({platform_.updateFetcher, appVersion(), std::nullopt, settings_->defaults(), clock_,
                store_.sharedActionLog(), platform_.updateSite},
               executor),
      updateRelay_(updates_),
      stripLineup_(store_.friends, *settings_),
      toasts_(*this, platform_.toastDisplay, executor),
      marks_(store_, *settings_, gate_, stripLineup_, executor, clock_, toasts_),
      actions_(store_, *settings_, *platform_.alerts, toasts_, marks_, clock_,
               [this] { return bringWelcomeForward(); }),
      hookStatus_(folders_, supportDir_, *settings_, store_, executor, clock_) {
  // The current settings are pushed by hand, since followSettings() only hears of later changes.
  store_.setThresholds(settings_->thresholds());
  installStoreCallbacks();
  store_.setVisibility(settings_->visibility());
  followSettings();
  relayHelpers();
  observeStore();
  logStart();
}

AppModel::~AppModel() = default;

std::string AppModel::appVersion() { return AppVersion::shown(buildVersion); }

// Each callback reads the settings when it is called, not when it is installed, so a changed
// opener or terminal counts from the next call on. Those given a reply either answer before
// returning, as the focus and activation ones do, or move the reply on to whoever will answer.
void AppModel::installStoreCallbacks() {
  store_.onOpenURL = [this](const std::string& url, CorvelStore::Reply<bool> done) {
    opener_.open(url, settings_->openSessionsIn(), std::move(done));
  };
  // Kept in a member because runInTerminal() passes it along with every command.
  terminalScriptsDir_ = (std::filesystem::path(supportDir_) / "terminal-scripts").string();
  store_.onRunInTerminal = [this](const std::string& command, const std::string& cwd,
                                  CorvelStore::Reply<std::optional<std::string>> done) {
    runInTerminal(command, cwd, std::move(done));
  };
  store_.onFocusTerminal = [this](std::int32_t pid, CorvelStore::Reply<bool> done) {
    TerminalFocus focus(*platform_.processes, *platform_.windows,
                        [this](const std::string& link) { return workspace().openLink(link); });
    done(focus.focus(pid));
  };
  store_.codexAppInstalled = [this] { return workspace().isInstalled(Workspace::codexApp); };
  // Only the wish for an app is checked against the desktop: when sessions should open in the app
  // but Claude's is not installed, the answer is the terminal. Any other session opener is
  // returned unchanged. For Codex the setting alone decides here.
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
  // Drops the failure texts kept under the ids of sessions that left.
  store_.onSessionsLeft = [this](const std::set<std::string>& ids) {
    actions_.forgetFailures(ids);
  };
  store_.onActivateApp = [this](const std::vector<std::string>& ids,
                                CorvelStore::Reply<bool> done) {
    done(AppActivation::activate(ids, *platform_.processes, *platform_.windows));
  };
  store_.codexCommand = [this](CorvelStore::Reply<std::optional<std::string>> done) {
    findCodex(std::string(CodexLocator::bundledPath), std::move(done));
  };
  store_.onStateChange = [model = QPointer<AppModel>(this)](const Friend& who,
                                                            const std::optional<CorvelState>& from,
                                                            const CorvelState& to) {
    if (model) model->onStateChange(who, from, to);
  };
}

void AppModel::followSettings() {
  AppSettings& settings = *settings_;
  // Sends the whole visibility afresh, so the handlers below need not know which part of it
  // changed.
  const auto pushVisibility = [this] { store_.setVisibility(settings_->visibility()); };
  connect(&settings, &AppSettings::thresholdsChanged, this,
          [this] { store_.setThresholds(settings_->thresholds()); });
  // windows_ is null until setWindowOpener() is called; a change before that is not replayed from
  // here.
  connect(&settings, &AppSettings::themeChanged, this, [this] {
    if (windows_) windows_->applyTitles(settings_->theme());
  });
  // The agent's hook status is refreshed along with the visibility, after the store has the new
  // value.
  connect(&settings, &AppSettings::showClaudeSessionsChanged, this, [this, pushVisibility] {
    pushVisibility();
    refreshHookStatus();
  });
  connect(&settings, &AppSettings::showCodexSessionsChanged, this, [this, pushVisibility] {
    pushVisibility();
    refreshCodexHookStatus();
  });
  connect(&settings, &AppSettings::showProjectSessionsChanged, this, pushVisibility);
  connect(&settings, &AppSettings::hiddenFoldersChanged, this, pushVisibility);
  connect(&settings, &AppSettings::showDockIconChanged, this, [this] {
    if (windows_) windows_->applyDockIcon(settings_->showDockIcon());
  });
}

void AppModel::runInTerminal(const std::string& command, const std::string& cwd,
                             TerminalLauncher::Done done) {
  platform_.terminals->run(command, cwd, settings_->terminalApp(), terminalScriptsDir_,
                           std::move(done));
}

void AppModel::findCodex(std::string bundled,
                         std::function<void(std::optional<std::string>)> done) {
  // Reading the login PATH blocks, so the search runs on a worker. The job captures the executor
  // and copies of what it needs, not the model, so it can finish after the model has gone; the
  // executor must outlast it. The answer, empty when nothing was found, is handed back on the main
  // thread.
  executor_.inBackground(Executor::Priority::userInitiated,
                         [&executor = executor_, loginPATH = platform_.loginPATH,
                          bundled = std::move(bundled), done = std::move(done)] {
                           auto path = CodexLocator::find(loginPATH(), bundled);
                           executor.onMain([done, path = std::move(path)] { done(path); });
                         });
}

void AppModel::relayHelpers() {
  connect(&marks_, &FriendMarks::selectionChanged, this, &AppModel::selectionChanged);
  connect(&marks_, &FriendMarks::heldSelectionChanged, this, &AppModel::heldSelectionChanged);
  connect(&marks_, &FriendMarks::celebratingChanged, this, &AppModel::celebratingChanged);
  connect(&marks_, &FriendMarks::wakingChanged, this, &AppModel::wakingChanged);
  connect(&toasts_, &ToastPresenter::currentChanged, this, &AppModel::toastChanged);
  connect(&actions_, &SessionActions::inFlightChanged, this, &AppModel::inFlightChanged);
  connect(&actions_, &SessionActions::failuresChanged, this, &AppModel::failuresChanged);
  connect(&hookStatus_, &HookStatus::installedChanged, this, &AppModel::hookInstalledChanged);
  connect(&hookStatus_, &HookStatus::hasEntriesChanged, this, &AppModel::hookHasEntriesChanged);
  connect(&hookStatus_, &HookStatus::codexStatusChanged, this, &AppModel::codexHookStatusChanged);
}

// The observers ignore the value they are given and only emit, so a view reads the new value from
// store() when the signal reaches it. A newly published value needs its own line here, or its
// changes stay silent.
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

// Finding out whether the table loads means parsing it, so that work is skipped unless debug
// logging is on.
void AppModel::logStart() const {
  if (!openLog().isDebugEnabled()) return;
  const std::string table = Localizer::englishTablePath();
  const bool loaded = Localizer::parseStrings(table).has_value();
  qCDebug(openLog, "hook helper: %s; English table: %s (%s)",
          folders_.helper ? folders_.helper->c_str() : "none", table.c_str(),
          loaded ? "loaded" : "not loaded");
}

// The two marks are decided apart from each other, and the sound planner is told of each change
// whether or not a mark was set. It may answer with no effect, which play() takes as silence.
void AppModel::onStateChange(const Friend& who, const std::optional<CorvelState>& from,
                             const CorvelState& to) {
  if (DoneCelebration::shouldCelebrate(from, to)) marks_.celebrate(who.id);
  if (WakeCelebration::shouldPlay(from, to)) marks_.wakeUp(who.id);
  play(sounds_.stateChanged(who.id, from, to, settings_->doneChime(), gate_.screensDark(), clock_(),
                            settings_->theme()));
}

void AppModel::play(std::optional<SoundEffect> effect) {
  if (effect) platform_.sounds->play(*effect);
}

void AppModel::stripPickedUp() {
  play(SoundPlanner::pickUp(settings_->soundEffects(), gate_.screensDark()));
}

void AppModel::stripDropped() {
  play(SoundPlanner::drop(settings_->soundEffects(), gate_.screensDark()));
}

const std::vector<Friend>& AppModel::stripFriends() const {
  // Static because the function returns a reference, which would dangle if the empty list were a
  // local.
  static const std::vector<Friend> none;
  if (settings_->stripFolded()) return none;
  return stripLineup_.shown();
}

std::optional<std::int64_t> AppModel::stripHint() const {
  if (settings_->stripFolded()) return std::nullopt;
  return stripLineup_.hint();
}

void AppModel::setDrops(std::int64_t value) {
  if (value == drops_) return;
  drops_ = value;
  emit dropsChanged();
}

bool AppModel::drop(const std::string& id, CorvelDrop target) {
  // Counted before any check, so the map also lets go of its friend when the drop is refused
  // below.
  setDrops(drops_ + 1);
  if (id.size() > longestDroppedID) return false;
  // Past friends are searched first, so an id found in both lists counts as past.
  const Friend* found = findFriend(store_.pastFriends.value(), id);
  const bool isPast = found != nullptr;
  if (!found) found = findFriend(store_.friends.value(), id);
  if (!found) return false;
  const Friend dropped = *found;
  const DropAction action = CorvelDrop::action(dropped, isPast, target);
  switch (action.kind) {
    case DropAction::Kind::setStripOut:
      // Relies on CorvelDrop::action() filling in stripOut for this kind. Bringing back passes the
      // optional on as it is, empty or not.
      return setStripOut(id, *action.stripOut);
    case DropAction::Kind::bringBack:
      // True here means that the action was started; its outcome is not waited for.
      bringBack(id, action.stripOut);
      return true;
    case DropAction::Kind::letGo:
      letGoNow(id);
      return true;
    case DropAction::Kind::none:
      break;
  }
  // On the strip but kept out of sight by the waiting-only mode: say so.
  const bool shown = findFriend(stripLineup_.shown(), id) != nullptr;
  // Dropping a current friend on the strip it already belongs to changes nothing. If the lineup
  // shows the friend, that is plain to see and no toast appears; if not, the hint explains why.
  // The answer is false either way.
  if (!shown && target == CorvelDrop::strip && !isPast && !dropped.stripOut)
    offerToast(
        id, L10n::tr("%@ 이미 줄에 있어요. 일을 마치면 줄에 보여요", L10n::subject(dropped.name)),
        ToastKind::hint);
  return false;
}

void AppModel::undoToast() {
  // Ends the toast first, then undoes its step; without an undoable toast nothing happens.
  if (const auto undone = toasts_.endUndoable()) actions_.undo(*undone);
}

void AppModel::hideStrip() {
  settings_->setStripHidden(true);
  // No friend is concerned, so the toast goes under the fixed id "strip".
  offerToast("strip",
             L10n::tr("줄을 숨겼어요. 메뉴바의 토바브룩이나 설정에서 다시 보이게 할 수 있어요"),
             ToastKind::stripHidden);
}

void AppModel::launch() {
  if (launched_) return;
  // Set before the steps run, so a second call during them returns at once. The pins are moved
  // ahead of launchSteps() so that the store's refresh loop starts with the off-strip flags in
  // place.
  launched_ = true;
  migratePinsOnce();
  platform_.warmLookup();
  launchSteps();
}

void AppModel::migratePinsOnce() {
  if (settings_->stripOutMigrated()) return;
  // The flag goes up before the move and comes down again if the move fails, which lets a later
  // call retry. The legacy key is removed only on success, as a retry has to read it again; when
  // it is absent, pinnedOnly is false.
  settings_->setStripOutMigrated(true);
  const bool pinnedOnly = AppSettings::legacyPinnedOnly(settings_->defaults()).value_or(false);
  if (store_.migratePins(pinnedOnly))
    settings_->defaults().remove(AppSettings::legacyPinnedOnlyKey);
  else
    settings_->setStripOutMigrated(false);
}

std::optional<std::string> AppModel::removeEverything() {
  // An empty result means success, a text says what failed. Steps already done are not rolled
  // back: if the folder cannot be moved, the hooks are already out and the login item is off.
  if (auto text = hookStatus_.uninstallAll()) return text;
  if (settings_->launchAtLoginEnabled())
    if (auto text = settings_->setLaunchAtLogin(false)) return text;
  // The store stops before its folder is moved, so that it does not write there meanwhile. If the
  // move fails the app carries on, so the store is resumed before the text is returned. A folder
  // that does not exist counts as moved.
  store_.shutDown();
  if (PathPresence::anything(supportDir_)) {
    if (const auto failed = Trash::move(supportDir_)) {
      store_.resume();
      return L10n::tr("토바브룩 폴더를 휴지통으로 옮기지 못했어요: %@", *failed);
    }
  }
  // The settings go only after every step that can fail, so a failed removal leaves them in place
  // for another try.
  settings_->defaults().removeDomain();
  // The app runs on until its caller quits it; nothing may write the support folder back.
  hookStatus_.stopCodexTrustPolling();
  actions_.cancelRestore();
  return std::nullopt;
}
