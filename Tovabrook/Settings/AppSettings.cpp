/*
 * Keeps the preferences in memory as typed values and mirrors them as JSON in a settings domain.
 * The constructor reads each key through a rule that turns an absent or unusable value into a
 * default or none. Setters go through one assign step, which updates the member, signals a
 * difference, then encodes and writes the key. Some state is linked: a change of the strip's
 * effective direction clears its offset, and clearing the offset clears its screen. The session
 * switches and hidden folders also feed one combined visibility signal.
 */
#include "Settings/AppSettings.h"

#include <set>
#include <utility>

#include "Platform/Screens.h"
#include "Settings/StoredValue.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/OverlayPlacement.h"
#include "Time/Calendar.h"

namespace {

using Json = nlohmann::json;
using StoredValue::Stored;

// Keeps the enum overload of encoded() to types that have an EnumText name table, so other types
// cannot fall into it.
template <typename T>
concept StoredByName = requires {
  EnumText<T>::names;
};

// The JSON each property is written as; none removes its key.
std::optional<Json> encoded(bool value) { return Json(value); }
std::optional<Json> encoded(const std::string& value) { return Json(value); }
std::optional<Json> encoded(Vector value) { return StoredValue::toJson(value); }
std::optional<Json> encoded(Instant value) { return StoredValue::toJson(value); }
std::optional<Json> encoded(const Thresholds& value) { return toJson(value); }
std::optional<Json> encoded(const SceneRanges& value) { return toJson(value); }
// The list is sorted and stripped of duplicates only on its way to the store; the member keeps the
// caller's order.
std::optional<Json> encoded(const std::vector<std::string>& value) {
  return Json(StoredValue::sortedUnique(value));
}
// Enums are stored as their text, so reordering the enumerators leaves stored settings readable,
// while changing a name does not.
template <StoredByName Enum>
std::optional<Json> encoded(Enum value) {
  return Json(std::string(toString(value)));
}
// An empty optional becomes none, which write() turns into removal of the key. The overload for
// std::string has to stay above this template, because argument-dependent lookup would not find it
// in this namespace.
template <typename T>
std::optional<Json> encoded(const std::optional<T>& value) {
  if (!value) return std::nullopt;
  return encoded(*value);
}

// The read rules of the keys: B is StoredValue::isTrue, O a flag with its default, S a choice.
auto flagOr(bool fallback) {
  return [fallback](const Stored& stored) { return StoredValue::flag(stored, fallback); };
}

template <typename Enum>
auto choiceOr(Enum fallback) {
  return [fallback](const Stored& stored) {
    // An absent value and one that matches no choice both end in the fallback.
    return StoredValue::choice<Enum>(stored).value_or(fallback);
  };
}

// An absent key is passed on as JSON null, so AppTheme handles the missing case too.
AppTheme storedTheme(const Stored& stored) { return AppTheme::stored(stored.value_or(nullptr)); }

// Only the strip part of the filter's settings is kept here; the second input is passed as none.
bool storedWaitingOnlyStrip(const Stored& stored) {
  return WaitingFilter::Settings::fromStored(stored, std::nullopt).strip;
}

// No stored value and one that cannot be parsed both give default thresholds.
Thresholds storedThresholds(const Stored& stored) {
  if (!stored) return {};
  return thresholdsFromJson(*stored).value_or(Thresholds{});
}

SceneRanges storedSceneRanges(const Stored& stored) {
  if (!stored) return {};
  return sceneRangesFromJson(*stored).value_or(SceneRanges{});
}

// Only a stored terminal choice gives terminal. An empty optional compares unequal to it, so
// absent and unknown values give app.
CodexOpener storedCodexOpener(const Stored& stored) {
  return StoredValue::choice<CodexOpener>(stored) == CodexOpener::terminal ? CodexOpener::terminal
                                                                           : CodexOpener::app;
}

// Asks for the screens on every call, so a Dock that has moved is noticed the next time the
// direction is needed.
StripDirection liveDockDirection() { return AppSettings::dockDirectionOn(Screens::current()); }

}  // namespace

// Members are initialized in the order the class declares them, so defaults_ must stay declared
// before every setting that read() fills from it. An empty dockDirection is replaced by the live
// lookup, which keeps dockDirection_ callable without a check.
AppSettings::AppSettings(SettingsDomain defaults, LoginItem loginItem, std::string home,
                         DockDirection dockDirection, QObject* parent)
    : QObject(parent),
      defaults_(std::move(defaults)),
      loginItem_(std::move(loginItem)),
      home_(std::move(home)),
      dockDirection_(dockDirection ? std::move(dockDirection) : liveDockDirection),
      theme_(read(Key::theme, storedTheme)),
      thresholds_(read(Thresholds::defaultsKey, storedThresholds)),
      sceneMode_(read("sceneMode", choiceOr(SceneMode::automatic))),
      sceneRanges_(read(SceneRanges::defaultsKey, storedSceneRanges)),
      notificationsEnabled_(read("notificationsEnabled", flagOr(true))),
      hookConsentShown_(read("hookConsentShown", StoredValue::isTrue)),
      welcomeDone_(read("welcomeDone", StoredValue::isTrue)),
      welcomeClosed_(read("welcomeClosed", StoredValue::isTrue)),
      codexAskShown_(read("codexAskShown", StoredValue::isTrue)),
      updateDisclosureShown_(read("updateDisclosureShown", StoredValue::isTrue)),
      lastLaunch_(read("lastLaunch", StoredValue::time)),
      soundEffects_(read("soundEffects", flagOr(true))),
      doneChime_(read("doneChime", flagOr(true))),
      showDockIcon_(read(Key::showDockIcon, DockIcon::shown)),
      showStripNames_(read("showStripNames", flagOr(true))),
      waitingOnlyStrip_(read(Key::waitingOnlyStrip, storedWaitingOnlyStrip)),
      stripFolded_(read("stripFolded", flagOr(false))),
      stripHidden_(read("stripHidden", flagOr(false))),
      stripOutMigrated_(read("stripOutMigrated", flagOr(false))),
      hideWithCommandTap_(read("hideWithCommandTap", flagOr(false))),
      checkForUpdates_(read("checkForUpdates", flagOr(true))),
      openSessionsIn_(read("openSessionsIn", choiceOr(SessionOpener::app))),
      codexOpenIn_(read("codexOpenIn", storedCodexOpener)),
      terminalApp_(read("terminalApp", choiceOr(TerminalApp::terminal))),
      showClaudeSessions_(read("showClaudeSessions", flagOr(true))),
      showCodexSessions_(read("showCodexSessions", flagOr(true))),
      showProjectSessions_(read("showProjectSessions", flagOr(true))),
      codexHookInstalled_(read("codexHookInstalled", StoredValue::isTrue)),
      codexHookHasEntries_(read("codexHookHasEntries", StoredValue::isTrue)),
      claudeHookInstalled_(read("claudeHookInstalled", StoredValue::isTrue)),
      claudeHookHasEntries_(read("claudeHookHasEntries", StoredValue::isTrue)),
      codexHookSeen_(read("codexHookSeen", StoredValue::isTrue)),
      hiddenFolders_(read("hiddenFolders", StoredValue::texts)),
      stripOffset_(read("stripOffset", StoredValue::vector)),
      stripScreen_(read("stripScreen", StoredValue::text)),
      stripDirection_(read("stripDirection", StoredValue::choice<StripDirection>)),
      stripRows_(read("stripRows", choiceOr(StripRows(StripRows::one)))),
      stripSize_(read("stripSize", choiceOr(StripSize(StripSize::medium)))),
      corvelFrame_(read("Tovabrook.corvel", StoredValue::text)) {
  // Each of these signals is forwarded to visibilityChanged. The connections are made first, so
  // with direct connections visibilityChanged reaches its listeners before later listeners of the
  // single signal hear of the change.
  for (const Changed changed :
       {&AppSettings::showClaudeSessionsChanged, &AppSettings::showCodexSessionsChanged,
        &AppSettings::showProjectSessionsChanged, &AppSettings::hiddenFoldersChanged})
    connect(this, changed, this, &AppSettings::visibilityChanged);
}

StripDirection AppSettings::dockDirectionOn(const std::vector<ScreenInfo>& screens) {
  const auto screen = OverlayPlacement::dockScreen(screens);
  if (!screen) return StripDirection::horizontal;
  // The edge is worked out from the full frame and the visible frame; anything but bottom counts
  // as vertical.
  return OverlayGeometry::dockEdge(screen->frame, screen->visibleFrame) == DockEdge::bottom
             ? StripDirection::horizontal
             : StripDirection::vertical;
}

// An absent key and a value that is no Boolean both give none, so a caller cannot tell them apart.
// Being static, it needs only the domain and no built settings object.
std::optional<bool> AppSettings::legacyPinnedOnly(const SettingsDomain& defaults) {
  const auto stored = defaults.object(legacyPinnedOnlyKey);
  return stored ? JSONFields::boolean(*stored) : std::nullopt;
}

// The comparison has to come before the move. Slots run while the member already holds the new
// value but the store still has the old one. The write takes the member, since the argument has
// been moved from, and happens even without a difference: setting soundEffects to true when its
// key is absent signals nothing, yet stores true.
template <typename T>
void AppSettings::assign(Setting<T>& setting, T value, Changed changed) {
  const bool differs = !(setting.value == value);
  setting.value = std::move(value);
  if (differs) emit(this->*changed)();
  write(setting.key, encoded(setting.value));
}

// None removes the key, so the next launch reads it as absent and applies the read rule's default.
void AppSettings::write(std::string_view key, const std::optional<Json>& value) {
  if (!value)
    defaults_.remove(key);
  else
    save(*value, key);
}

// When the value has no JSON form, whatever the key held before stays in place.
void AppSettings::save(const Json& value, std::string_view key) {
  if (StoredValue::hasJsonForm(value)) defaults_.set(key, value);
}

// This setter and the plain ones below differ only in the member and signal they name. All the
// signals have the same pointer type, so the compiler does not notice a setter paired with the
// wrong one.
void AppSettings::setTheme(AppTheme value) { assign(theme_, value, &AppSettings::themeChanged); }
void AppSettings::setThresholds(const Thresholds& value) {
  assign(thresholds_, value, &AppSettings::thresholdsChanged);
}
void AppSettings::setSceneMode(SceneMode value) {
  assign(sceneMode_, value, &AppSettings::sceneModeChanged);
}
void AppSettings::setSceneRanges(const SceneRanges& value) {
  assign(sceneRanges_, value, &AppSettings::sceneRangesChanged);
}
void AppSettings::setNotificationsEnabled(bool value) {
  assign(notificationsEnabled_, value, &AppSettings::notificationsEnabledChanged);
}
void AppSettings::setHookConsentShown(bool value) {
  assign(hookConsentShown_, value, &AppSettings::hookConsentShownChanged);
}
void AppSettings::setWelcomeDone(bool value) {
  assign(welcomeDone_, value, &AppSettings::welcomeDoneChanged);
}
void AppSettings::setWelcomeClosed(bool value) {
  assign(welcomeClosed_, value, &AppSettings::welcomeClosedChanged);
}
void AppSettings::setCodexAskShown(bool value) {
  assign(codexAskShown_, value, &AppSettings::codexAskShownChanged);
}
void AppSettings::setUpdateDisclosureShown(bool value) {
  assign(updateDisclosureShown_, value, &AppSettings::updateDisclosureShownChanged);
}
// None removes the key, as it does for the other optional settings.
void AppSettings::setLastLaunch(std::optional<Instant> value) {
  assign(lastLaunch_, value, &AppSettings::lastLaunchChanged);
}
void AppSettings::setSoundEffects(bool value) {
  assign(soundEffects_, value, &AppSettings::soundEffectsChanged);
}
void AppSettings::setDoneChime(bool value) {
  assign(doneChime_, value, &AppSettings::doneChimeChanged);
}
void AppSettings::setShowDockIcon(bool value) {
  assign(showDockIcon_, value, &AppSettings::showDockIconChanged);
}
void AppSettings::setShowStripNames(bool value) {
  assign(showStripNames_, value, &AppSettings::showStripNamesChanged);
}
void AppSettings::setWaitingOnlyStrip(bool value) {
  assign(waitingOnlyStrip_, value, &AppSettings::waitingOnlyStripChanged);
}
void AppSettings::setStripFolded(bool value) {
  assign(stripFolded_, value, &AppSettings::stripFoldedChanged);
}
void AppSettings::setStripHidden(bool value) {
  assign(stripHidden_, value, &AppSettings::stripHiddenChanged);
}
void AppSettings::setStripOutMigrated(bool value) {
  assign(stripOutMigrated_, value, &AppSettings::stripOutMigratedChanged);
}
void AppSettings::setHideWithCommandTap(bool value) {
  assign(hideWithCommandTap_, value, &AppSettings::hideWithCommandTapChanged);
}
void AppSettings::setCheckForUpdates(bool value) {
  assign(checkForUpdates_, value, &AppSettings::checkForUpdatesChanged);
}
void AppSettings::setOpenSessionsIn(SessionOpener value) {
  assign(openSessionsIn_, value, &AppSettings::openSessionsInChanged);
}
void AppSettings::setCodexOpenIn(CodexOpener value) {
  assign(codexOpenIn_, value, &AppSettings::codexOpenInChanged);
}
void AppSettings::setTerminalApp(TerminalApp value) {
  assign(terminalApp_, value, &AppSettings::terminalAppChanged);
}
void AppSettings::setShowClaudeSessions(bool value) {
  assign(showClaudeSessions_, value, &AppSettings::showClaudeSessionsChanged);
}
void AppSettings::setShowCodexSessions(bool value) {
  assign(showCodexSessions_, value, &AppSettings::showCodexSessionsChanged);
}
void AppSettings::setShowProjectSessions(bool value) {
  assign(showProjectSessions_, value, &AppSettings::showProjectSessionsChanged);
}
void AppSettings::setCodexHookInstalled(bool value) {
  assign(codexHookInstalled_, value, &AppSettings::codexHookInstalledChanged);
}
void AppSettings::setCodexHookHasEntries(bool value) {
  assign(codexHookHasEntries_, value, &AppSettings::codexHookHasEntriesChanged);
}
void AppSettings::setClaudeHookInstalled(bool value) {
  assign(claudeHookInstalled_, value, &AppSettings::claudeHookInstalledChanged);
}
void AppSettings::setClaudeHookHasEntries(bool value) {
  assign(claudeHookHasEntries_, value, &AppSettings::claudeHookHasEntriesChanged);
}
void AppSettings::setCodexHookSeen(bool value) {
  assign(codexHookSeen_, value, &AppSettings::codexHookSeenChanged);
}
// Lists are compared element by element, so a new order alone signals a change. Paths are taken as
// given; setFolder() is the one that normalizes.
void AppSettings::setHiddenFolders(const std::vector<std::string>& value) {
  assign(hiddenFolders_, value, &AppSettings::hiddenFoldersChanged);
}
// Leaves the offset alone; the link runs only the other way, from setStripOffset() to here.
void AppSettings::setStripScreen(const std::optional<std::string>& value) {
  assign(stripScreen_, value, &AppSettings::stripScreenChanged);
}
void AppSettings::setStripRows(StripRows value) {
  assign(stripRows_, value, &AppSettings::stripRowsChanged);
}
void AppSettings::setStripSize(StripSize value) {
  assign(stripSize_, value, &AppSettings::stripSizeChanged);
}
void AppSettings::setCorvelFrame(const std::optional<std::string>& value) {
  assign(corvelFrame_, value, &AppSettings::corvelFrameChanged);
}

// The offset is assigned and signalled first, so a slot on stripOffsetChanged can still see the
// old screen when the offset is cleared. The screen's own signal follows only if a screen was set.
void AppSettings::setStripOffset(std::optional<Vector> value) {
  assign(stripOffset_, value, &AppSettings::stripOffsetChanged);
  // The screen belongs to the offset: without one the strip goes back to the Dock's screen.
  if (!stripOffset_.value && stripScreen_.value) setStripScreen(std::nullopt);
}

void AppSettings::setStripDirection(std::optional<StripDirection> value) {
  // Copied before assign() overwrites it, for the comparison below.
  const auto old = stripDirection_.value;
  assign(stripDirection_, value, &AppSettings::stripDirectionChanged);
  // An offset made for one direction does not fit the other; absent follows the Dock.
  const StripDirection dock = dockDirection_();
  // Effective directions are compared, not the stored ones. With a horizontal Dock, going from
  // none to horizontal keeps the offset, while going from none to vertical clears it and with it
  // the screen.
  if (old.value_or(dock) != stripDirection_.value.value_or(dock)) setStripOffset(std::nullopt);
}

// Built afresh from the current values on each call, so a result held by a caller does not follow
// later changes.
SessionVisibility AppSettings::visibility() const {
  return SessionVisibility::make(showClaudeSessions_.value, showCodexSessions_.value,
                                 showProjectSessions_.value, hiddenFolders_.value, home_);
}

void AppSettings::setFolder(std::string_view path, bool visible) {
  // The set matches exact text, so the path must be normalized before it is looked up.
  const std::string folder = SessionVisibility::normalize(path, home_);
  // A set makes hiding a hidden folder or showing a visible one harmless.
  std::set<std::string> folders(hiddenFolders_.value.begin(), hiddenFolders_.value.end());
  if (visible)
    folders.erase(folder);
  else
    folders.insert(folder);
  // The set hands back a sorted list without duplicates: hiding "/a" when "/b" is hidden gives
  // "/a", "/b". Going through the setter brings the signals and the write.
  setHiddenFolders({folders.begin(), folders.end()});
}

// A fixed mode ignores the time and returns its scene in both places with 0. Only without one do
// the local calendar and the stored ranges count.
TimeOfDay::Scene AppSettings::scene(Instant at) const {
  if (const auto fixed = fixedScene(sceneMode_.value)) return {*fixed, *fixed, 0};
  return TimeOfDay::scene(at, Calendar::local(), sceneRanges_.value);
}

// Goes straight to the login item; no member, key or signal here records the change.
std::optional<std::string> AppSettings::setLaunchAtLogin(bool on) { return loginItem_.set(on); }

// Asks the login item on every call.
bool AppSettings::launchAtLoginEnabled() const { return loginItem_.enabled(); }
