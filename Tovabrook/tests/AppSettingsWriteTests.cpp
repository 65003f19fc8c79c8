/*
 * Drives the AppSettings setters and checks three things for each write: the value read back, the
 * change signal, and the JSON kept under the key. Most tests build a SettingsFixture, assign
 * through its settings object and compare with stored(), where std::nullopt means that the key is
 * absent. A fixture can be seeded with JSON, which also serves to prove that written values load
 * again. The last write test works on a real file instead, and the closing scene tests cover how
 * the scene mode and hour ranges become a scene.
 */
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "FileText.h"
#include "SettingsFixture.h"
#include "SignalCount.h"
#include "ZoneOverride.h"

namespace {

using Json = nlohmann::json;

// One row holds all that the generic flag test needs: the JSON key, the getter, the setter and the
// signal. They are member pointers, so the same loop body can run against a fresh AppSettings for
// each row.
struct FlagProperty {
  const char* key;
  bool (AppSettings::*read)() const;
  void (AppSettings::*write)(bool);
  void (AppSettings::*changed)();
};

// A bool setting is covered by adding a row. The four entries must belong to the same property: a
// key that differs from the one the setter writes fails the stored() checks, and a wrong signal
// fails the check on seen.
const std::vector<FlagProperty> flags = {
    {"notificationsEnabled", &AppSettings::notificationsEnabled,
     &AppSettings::setNotificationsEnabled, &AppSettings::notificationsEnabledChanged},
    {"hookConsentShown", &AppSettings::hookConsentShown, &AppSettings::setHookConsentShown,
     &AppSettings::hookConsentShownChanged},
    {"welcomeDone", &AppSettings::welcomeDone, &AppSettings::setWelcomeDone,
     &AppSettings::welcomeDoneChanged},
    {"welcomeClosed", &AppSettings::welcomeClosed, &AppSettings::setWelcomeClosed,
     &AppSettings::welcomeClosedChanged},
    {"codexAskShown", &AppSettings::codexAskShown, &AppSettings::setCodexAskShown,
     &AppSettings::codexAskShownChanged},
    {"updateDisclosureShown", &AppSettings::updateDisclosureShown,
     &AppSettings::setUpdateDisclosureShown, &AppSettings::updateDisclosureShownChanged},
    {"soundEffects", &AppSettings::soundEffects, &AppSettings::setSoundEffects,
     &AppSettings::soundEffectsChanged},
    {"doneChime", &AppSettings::doneChime, &AppSettings::setDoneChime,
     &AppSettings::doneChimeChanged},
    {"showDockIcon", &AppSettings::showDockIcon, &AppSettings::setShowDockIcon,
     &AppSettings::showDockIconChanged},
    {"showStripNames", &AppSettings::showStripNames, &AppSettings::setShowStripNames,
     &AppSettings::showStripNamesChanged},
    {"waitingOnlyStrip", &AppSettings::waitingOnlyStrip, &AppSettings::setWaitingOnlyStrip,
     &AppSettings::waitingOnlyStripChanged},
    {"stripFolded", &AppSettings::stripFolded, &AppSettings::setStripFolded,
     &AppSettings::stripFoldedChanged},
    {"stripHidden", &AppSettings::stripHidden, &AppSettings::setStripHidden,
     &AppSettings::stripHiddenChanged},
    {"stripOutMigrated", &AppSettings::stripOutMigrated, &AppSettings::setStripOutMigrated,
     &AppSettings::stripOutMigratedChanged},
    {"hideWithCommandTap", &AppSettings::hideWithCommandTap, &AppSettings::setHideWithCommandTap,
     &AppSettings::hideWithCommandTapChanged},
    {"checkForUpdates", &AppSettings::checkForUpdates, &AppSettings::setCheckForUpdates,
     &AppSettings::checkForUpdatesChanged},
    {"showClaudeSessions", &AppSettings::showClaudeSessions, &AppSettings::setShowClaudeSessions,
     &AppSettings::showClaudeSessionsChanged},
    {"showCodexSessions", &AppSettings::showCodexSessions, &AppSettings::setShowCodexSessions,
     &AppSettings::showCodexSessionsChanged},
    {"showProjectSessions", &AppSettings::showProjectSessions, &AppSettings::setShowProjectSessions,
     &AppSettings::showProjectSessionsChanged},
    {"codexHookInstalled", &AppSettings::codexHookInstalled, &AppSettings::setCodexHookInstalled,
     &AppSettings::codexHookInstalledChanged},
    {"codexHookHasEntries", &AppSettings::codexHookHasEntries, &AppSettings::setCodexHookHasEntries,
     &AppSettings::codexHookHasEntriesChanged},
    {"claudeHookInstalled", &AppSettings::claudeHookInstalled, &AppSettings::setClaudeHookInstalled,
     &AppSettings::claudeHookInstalledChanged},
    {"claudeHookHasEntries", &AppSettings::claudeHookHasEntries,
     &AppSettings::setClaudeHookHasEntries, &AppSettings::claudeHookHasEntriesChanged},
    {"codexHookSeen", &AppSettings::codexHookSeen, &AppSettings::setCodexHookSeen,
     &AppSettings::codexHookSeenChanged},
};

// The setter's write and its signal are separate: an equal value still writes its key, so a
// default becomes explicit in the store, but it emits nothing.
TEST(AppSettingsWrite, AnEqualValueWritesItsKeyWithoutASignalAndAChangeSignalsOnceAfterStoring) {
  for (const auto& [key, read, write, changed] : flags) {
    SettingsFixture fixture;
    AppSettings& s = *fixture.settings;
    // The starting value is read, not assumed, so the test holds for flags that default to true as
    // well as to false.
    const bool initial = (s.*read)();
    std::vector<bool> seen;
    // The slot reads the property while the signal is being emitted. A setter that signalled
    // before storing would record the old value here, so seen checks the order as well as the
    // number of signals.
    QObject::connect(&s, changed, [&] { seen.push_back((s.*read)()); });

    (s.*write)(initial);
    EXPECT_TRUE(seen.empty()) << key;
    EXPECT_EQ(fixture.stored(key), Json(initial)) << key;

    (s.*write)(!initial);
    (s.*write)(!initial);
    // Two equal writes leave one entry. With initial false, the first write of true records {true}
    // and the second adds nothing.
    EXPECT_EQ(seen, std::vector<bool>{!initial}) << key;
    EXPECT_EQ(fixture.stored(key), Json(!initial)) << key;
    // A second fixture seeded with just this key shows that the getter loads the flag from the
    // same key that the setter writes.
    EXPECT_EQ((SettingsFixture(Json{{key, !initial}}).settings.get()->*read)(), !initial) << key;
  }
}

// Enumerations are stored as words, instants as seconds and offsets as a two-element array. The
// word need not match the enumerator: SceneMode::automatic becomes "auto".
TEST(AppSettingsWrite, EnumerationsAndValuesWriteTheirJsonForms) {
  SettingsFixture fixture;
  AppSettings& s = *fixture.settings;
  s.setTheme(AppTheme::serious);
  s.setSceneMode(SceneMode::automatic);
  s.setOpenSessionsIn(SessionOpener::terminal);
  s.setCodexOpenIn(CodexOpener::terminal);
  s.setTerminalApp(TerminalApp::iterm);
  s.setStripRows(StripRows::two);
  s.setStripSize(StripSize::large);
  // The direction goes before the offset and the screen because a change of the effective
  // direction drops both. Set after them, it could remove the two keys checked below.
  s.setStripDirection(StripDirection::horizontal);
  // Quarters and halves have exact binary forms, so 1767225600.25, 12.5 and 120.5 can be compared
  // for equality after the trip through JSON.
  s.setLastLaunch(Instant(1767225600.25));
  s.setStripOffset(Vector{12.5, -4});
  s.setStripScreen("DP-1");
  s.setCorvelFrame("AdnQywAD");
  s.setThresholds({60, 120.5, 3600, 7200, true});
  s.setSceneRanges({6, 18, 22});
  EXPECT_EQ(fixture.stored("theme"), Json("serious"));
  EXPECT_EQ(fixture.stored("sceneMode"), Json("auto"));
  EXPECT_EQ(fixture.stored("openSessionsIn"), Json("terminal"));
  EXPECT_EQ(fixture.stored("codexOpenIn"), Json("terminal"));
  EXPECT_EQ(fixture.stored("terminalApp"), Json("iterm"));
  EXPECT_EQ(fixture.stored("stripRows"), Json("two"));
  EXPECT_EQ(fixture.stored("stripSize"), Json("large"));
  EXPECT_EQ(fixture.stored("stripDirection"), Json("horizontal"));
  EXPECT_EQ(fixture.stored("lastLaunch"), Json(1767225600.25));
  EXPECT_EQ(fixture.stored("stripOffset"), Json::parse("[12.5, -4.0]"));
  EXPECT_EQ(fixture.stored("stripScreen"), Json("DP-1"));
  EXPECT_EQ(fixture.stored("Tovabrook.corvel"), Json("AdnQywAD"));
  // Json compares numbers by value, so 60.0 would also match a stored integer 60. The test fixes
  // the member names and values, not how the numbers are spelled.
  EXPECT_EQ(fixture.stored("thresholds"),
            Json::parse(R"({"longRun": 60.0, "drowsy": 120.5, "deepSleep": 3600.0,
                            "autoHide": 7200.0, "autoHideEnabled": true})"));
  EXPECT_EQ(fixture.stored("sceneRanges"),
            Json::parse(R"({"meadowStart": 6, "sunsetStart": 18, "nightStart": 22})"));

  // Read back by a fresh object over the same values.
  Json copied;
  // Only the stored JSON is carried over, so the second fixture has no other source for these
  // values than what the setters wrote.
  for (const char* key :
       {"theme", "thresholds", "sceneRanges", "stripOffset", "lastLaunch", "Tovabrook.corvel"})
    copied[key] = *fixture.stored(key);
  SettingsFixture again(copied);
  EXPECT_EQ(again.settings->theme(), AppTheme::serious);
  EXPECT_EQ(again.settings->thresholds(), (Thresholds{60, 120.5, 3600, 7200, true}));
  EXPECT_EQ(again.settings->sceneRanges(), (SceneRanges{6, 18, 22}));
  EXPECT_EQ(again.settings->stripOffset(), (Vector{12.5, -4}));
  EXPECT_EQ(again.settings->lastLaunch(), Instant(1767225600.25));
  EXPECT_EQ(again.settings->corvelFrame(), "AdnQywAD");

  // Assigning nothing removes the key; it does not leave a JSON null behind.
  s.setLastLaunch(std::nullopt);
  s.setStripDirection(std::nullopt);
  s.setCorvelFrame(std::nullopt);
  EXPECT_EQ(fixture.stored("lastLaunch"), std::nullopt);
  EXPECT_EQ(fixture.stored("stripDirection"), std::nullopt);
  EXPECT_EQ(fixture.stored("Tovabrook.corvel"), std::nullopt);
}

// The property and the store may part ways: a value that JSON can't express is held in memory and
// signalled, while the last stored form stays as it was.
TEST(AppSettingsWrite, ThresholdsWithoutAJsonFormAreStoredAndSignalledButNotWritten) {
  SettingsFixture fixture(Json::parse(R"({"thresholds": {"drowsy": 300}})"));
  AppSettings& s = *fixture.settings;
  const SignalCount changes(&s, &AppSettings::thresholdsChanged);
  Thresholds broken;
  // JSON has no NaN, so this one member is enough to keep the whole thresholds object from being
  // written.
  broken.drowsy = std::numeric_limits<double>::quiet_NaN();

  s.setThresholds(broken);
  // NaN is unequal to itself, so an equality check against broken could not succeed.
  EXPECT_TRUE(std::isnan(s.thresholds().drowsy));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(fixture.stored("thresholds"), Json::parse(R"({"drowsy": 300})"));

  // A member that is not a number never equals itself, so the same value counts as a change.
  s.setThresholds(broken);
  EXPECT_EQ(changes.count(), 2);
  s.setThresholds(Thresholds{});
  s.setThresholds(Thresholds{});
  // The first default assignment differs from the NaN value and brings the count from 2 to 3; the
  // second is equal and adds nothing.
  EXPECT_EQ(changes.count(), 3);
  // Once every member is finite the write goes through again and replaces the object the test was
  // seeded with.
  EXPECT_EQ(fixture.stored("thresholds"), toJson(Thresholds{}));
}

// Sorting and removing duplicates apply to the stored copy alone. The getter gives back /b, /a, /b
// as assigned, while the store holds /a, /b.
TEST(AppSettingsWrite, HiddenFoldersAreWrittenUniqueAndSortedAndKeptAsAssigned) {
  SettingsFixture fixture;
  AppSettings& s = *fixture.settings;
  s.setHiddenFolders({"/b", "/a", "/b"});
  EXPECT_EQ(s.hiddenFolders(), (std::vector<std::string>{"/b", "/a", "/b"}));
  EXPECT_EQ(fixture.stored("hiddenFolders"), Json::parse(R"(["/a", "/b"])"));
}

// A screen name is tied to the offset it was saved with, so clearing the offset clears both
// properties and both keys, with one signal each.
TEST(AppSettingsWrite, DroppingTheOffsetDropsTheScreen) {
  SettingsFixture fixture(Json::parse(R"({"stripOffset": [3, 4], "stripScreen": "DP-1"})"));
  AppSettings& s = *fixture.settings;
  const SignalCount offsetChanges(&s, &AppSettings::stripOffsetChanged);
  const SignalCount screenChanges(&s, &AppSettings::stripScreenChanged);

  s.setStripOffset(std::nullopt);
  EXPECT_EQ(s.stripScreen(), std::nullopt);
  EXPECT_EQ(fixture.stored("stripOffset"), std::nullopt);
  EXPECT_EQ(fixture.stored("stripScreen"), std::nullopt);
  EXPECT_EQ(offsetChanges.count(), 1);
  EXPECT_EQ(screenChanges.count(), 1);

  // Only clearing the offset has this effect. Assigning a real offset leaves a screen that was set
  // beforehand in place.
  s.setStripScreen("HDMI-1");
  s.setStripOffset(Vector{1, 2});
  EXPECT_EQ(s.stripScreen(), "HDMI-1");
}

// The effective direction is the assigned one or, when none is assigned, the dock's. The offset
// and screen are dropped when that result changes, not when the stored setting does.
TEST(AppSettingsWrite, ChangingTheEffectiveDirectionDropsTheOffset) {
  struct Case {
    const char* stored;
    StripDirection dock;
    std::optional<StripDirection> assigned;
    bool dropsOffset;
  };
  // In the fourth row, vertical is cleared over a horizontal dock, so the result turns from
  // vertical to horizontal and the offset goes. In the fifth the dock is vertical too, so clearing
  // the setting changes nothing and the offset stays.
  const std::vector<Case> cases = {
      {"{}", StripDirection::horizontal, StripDirection::vertical, true},
      {"{}", StripDirection::horizontal, StripDirection::horizontal, false},
      {"{}", StripDirection::vertical, StripDirection::vertical, false},
      {R"({"stripDirection": "vertical"})", StripDirection::horizontal, std::nullopt, true},
      {R"({"stripDirection": "vertical"})", StripDirection::vertical, std::nullopt, false},
      {R"({"stripDirection": "vertical"})", StripDirection::vertical, StripDirection::horizontal,
       true},
  };
  for (const auto& [stored, dock, assigned, dropsOffset] : cases) {
    Json values = Json::parse(stored);
    values["stripOffset"] = Json::array({5, 6});
    values["stripScreen"] = "DP-1";
    SettingsFixture fixture(values);
    // The dock's answer is set before the assignment, since the setter asks for it to work out the
    // effective direction.
    fixture.dock = dock;
    AppSettings& s = *fixture.settings;
    const SignalCount offsetChanges(&s, &AppSettings::stripOffsetChanged);
    const SignalCount screenChanges(&s, &AppSettings::stripScreenChanged);

    s.setStripDirection(assigned);
    // The dock is asked once in total, construction included, even in the last row, where both the
    // old and the new direction are explicit.
    EXPECT_EQ(fixture.dockQuestions, 1) << stored;
    EXPECT_EQ(s.stripOffset().has_value(), !dropsOffset) << stored;
    EXPECT_EQ(fixture.stored("stripOffset").has_value(), !dropsOffset) << stored;
    EXPECT_EQ(fixture.stored("stripScreen").has_value(), !dropsOffset) << stored;
    EXPECT_EQ(offsetChanges.count(), dropsOffset ? 1 : 0) << stored;
    EXPECT_EQ(screenChanges.count(), dropsOffset ? 1 : 0) << stored;
  }
}

// The screen is cleared on a change of direction even if there is no offset to drop, and the
// offset, being absent already, sends no signal. The test relies on the fixture's default dock not
// being vertical, or the assignment would change nothing.
TEST(AppSettingsWrite, AChangedDirectionWithoutAnOffsetStillClearsTheScreen) {
  SettingsFixture fixture(Json::parse(R"({"stripScreen": "DP-1"})"));
  AppSettings& s = *fixture.settings;
  const SignalCount offsetChanges(&s, &AppSettings::stripOffsetChanged);
  s.setStripDirection(StripDirection::vertical);
  EXPECT_EQ(s.stripScreen(), std::nullopt);
  EXPECT_EQ(fixture.stored("stripScreen"), std::nullopt);
  EXPECT_EQ(offsetChanges.count(), 0);
}

// Each of the three show flags and the folder list sends visibilityChanged once. The repeated
// setShowClaudeSessions(false) is no change, so the count ends at 4, not 5.
TEST(AppSettingsWrite, VisibilityFollowsItsFourProperties) {
  SettingsFixture fixture;
  AppSettings& s = *fixture.settings;
  const SignalCount changes(&s, &AppSettings::visibilityChanged);
  s.setShowClaudeSessions(false);
  s.setShowCodexSessions(false);
  s.setShowProjectSessions(false);
  s.setHiddenFolders({"~/work/", "relative", "/b"});
  s.setShowClaudeSessions(false);
  EXPECT_EQ(changes.count(), 4);
  // The visibility holds cleaned folders: "~/work/" is expanded to /home/u/work without its final
  // slash, and "relative" is left out because it is not an absolute path.
  EXPECT_EQ(s.visibility(), (SessionVisibility{false, false, false, {"/b", "/home/u/work"}}));
}

// The flag tells whether the folder is shown, so false adds it to the hidden list and true removes
// it. Paths are normalized first: "~/a/./x/.." becomes /home/u/a.
TEST(AppSettingsWrite, SetFolderHidesAndShowsOneNormalizedFolder) {
  SettingsFixture fixture;
  AppSettings& s = *fixture.settings;
  const SignalCount changes(&s, &AppSettings::hiddenFoldersChanged);
  s.setFolder("/b/", false);
  s.setFolder("~/a/./x/..", false);
  EXPECT_EQ(s.hiddenFolders(), (std::vector<std::string>{"/b", "/home/u/a"}));
  EXPECT_EQ(changes.count(), 2);

  // Removing the key behind the setter's back shows that hiding an already hidden folder still
  // rewrites the whole list, though it sends no signal.
  s.defaults().remove("hiddenFolders");
  s.setFolder("/b", false);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(fixture.stored("hiddenFolders"), Json::parse(R"(["/b", "/home/u/a"])"));

  // "/b//" normalizes to /b and removes that entry. Showing a folder that was not hidden changes
  // nothing, so the two calls add a single signal.
  s.setFolder("/b//", true);
  s.setFolder("/never-hidden", true);
  EXPECT_EQ(s.hiddenFolders(), std::vector<std::string>{"/home/u/a"});
  EXPECT_EQ(changes.count(), 3);
}

TEST(AppSettingsWrite, SaveWritesAnyValueWithAJsonForm) {
  SettingsFixture fixture;
  AppSettings& s = *fixture.settings;
  s.save(Json::parse(R"({"version": "1.2", "notes": ["a"]})"), "updateLastSeen");
  EXPECT_EQ(fixture.stored("updateLastSeen"), Json::parse(R"({"version": "1.2", "notes": ["a"]})"));
  // One infinite element makes the whole array unwritable, and the value saved before it stays.
  s.save(Json::array({1.0, std::numeric_limits<double>::infinity()}), "updateLastSeen");
  EXPECT_EQ(fixture.stored("updateLastSeen"), Json::parse(R"({"version": "1.2", "notes": ["a"]})"));
  s.setStripOffset(Vector{std::numeric_limits<double>::quiet_NaN(), 0});
  EXPECT_EQ(fixture.stored("stripOffset"), std::nullopt);
}

// Runs over a real file because it checks what the fixture's values can't show: keys unknown to
// the program are kept through rewrites, and the file ends up readable and writable by its owner
// alone.
TEST(AppSettingsWrite, UnknownKeysSurviveEveryWriteAndTheFileStaysPrivate) {
  TempDir temp;
  const std::string path = SettingsDomain::pathIn(temp.path().string());
  std::filesystem::create_directories(temp.path() / "Tovabrook");
  writeFile(path, R"({"futureKey": [1, {"a": null}], "pinnedOnly": true})");
  AppSettings s(
      SettingsDomain::file(
          FileSystem::system(), path, [] { return Instant(0); }, [](const std::string&) {}),
      LoginItem(FileSystem::system(), temp / "autostart/tovabrook.desktop", "/bin/true"), "/h",
      [] { return StripDirection::horizontal; });
  s.setTheme(AppTheme::serious);
  s.setHiddenFolders({"/x"});
  // No offset is stored at this point, so clearing it must not add a stripOffset key; the
  // comparison below would show one.
  s.setStripOffset(std::nullopt);
  // Both sides are parsed, so key order and spacing in the file don't matter.
  EXPECT_EQ(Json::parse(readFile(path)),
            Json::parse(R"({"futureKey": [1, {"a": null}], "pinnedOnly": true,
                            "theme": "serious", "hiddenFolders": ["/x"]})"));
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // The mask removes the file type bits that st_mode also carries, leaving the permissions.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// A fixed mode gives the same scene as current and next, with zero as the third member. The
// instants are 1970, midnight and noon of 2026-01-01 UTC, so a result that depended on the hour
// would differ between them.
TEST(AppSettingsScene, AFixedModeIsThatSceneAtAnyTime) {
  SettingsFixture fixture;
  AppSettings& s = *fixture.settings;
  s.setSceneMode(SceneMode::nightRoom);
  for (const double at : {0.0, 1767225600.0, 1767268800.0})
    EXPECT_EQ(s.scene(Instant(at)),
              (TimeOfDay::Scene{SceneKind::nightRoom, SceneKind::nightRoom, 0}));
  s.setSceneMode(SceneMode::meadow);
  EXPECT_EQ(s.scene(Instant(0)), (TimeOfDay::Scene{SceneKind::meadow, SceneKind::meadow, 0}));
}

TEST(AppSettingsScene, AutoFollowsTheTimeOfDayInTheLocalZone) {
  // The override must be in place while scene() runs, since automatic mode reads the local zone.
  // With UTC the result can be compared with a calendar of offset 0.
  const ZoneOverride zone("UTC");
  SettingsFixture fixture;
  AppSettings& s = *fixture.settings;
  s.setSceneRanges({6, 18, 22});
  // 2026-01-01 17:45 UTC: a quarter of an hour before the sunset starts at 18.
  const Instant at(1767289500);
  EXPECT_EQ(s.scene(at), TimeOfDay::scene(at, Calendar::fixedOffset(0), {6, 18, 22}));
  // 17:45 lies between 6 and 18, so the meadow is still current and the sunset is the one to come.
  EXPECT_EQ(s.scene(at).current, SceneKind::meadow);
  EXPECT_EQ(s.scene(at).next, SceneKind::sunsetClouds);
}

}  // namespace
