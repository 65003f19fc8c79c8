/*
 * Reads AppSettings over stored JSON and checks that a fitting value comes back while a missing or
 * unfit one gives the property's default, or nullopt where there is none. Boolean properties run
 * through one table of key, getter and default, so a new one needs only a row there to get all the
 * flag checks. Enumerations, nested values and the legacy pin setting have tests of their own. The
 * last test works on a real file, to show that falling back never repairs or rewrites what is
 * stored.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileText.h"
#include "SettingsFixture.h"

namespace {

using Json = nlohmann::json;
using Flag = bool (AppSettings::*)() const;

struct FlagKey {
  const char* key;
  // Pointer to the const getter, called as (settings.*read)(), which lets one loop cover
  // properties that share only their signature.
  Flag read;
  // Written out here rather than taken from AppSettings, so a default changed there by accident
  // fails the tests.
  bool fallback;
};

// Every Boolean property with its key and default.
const std::vector<FlagKey> flagKeys = {
    {"notificationsEnabled", &AppSettings::notificationsEnabled, true},
    {"hookConsentShown", &AppSettings::hookConsentShown, false},
    {"welcomeDone", &AppSettings::welcomeDone, false},
    {"welcomeClosed", &AppSettings::welcomeClosed, false},
    {"codexAskShown", &AppSettings::codexAskShown, false},
    {"updateDisclosureShown", &AppSettings::updateDisclosureShown, false},
    {"soundEffects", &AppSettings::soundEffects, true},
    {"doneChime", &AppSettings::doneChime, true},
    {"showDockIcon", &AppSettings::showDockIcon, true},
    {"showStripNames", &AppSettings::showStripNames, true},
    {"waitingOnlyStrip", &AppSettings::waitingOnlyStrip, false},
    {"stripFolded", &AppSettings::stripFolded, false},
    {"stripHidden", &AppSettings::stripHidden, false},
    {"stripOutMigrated", &AppSettings::stripOutMigrated, false},
    {"hideWithCommandTap", &AppSettings::hideWithCommandTap, false},
    {"checkForUpdates", &AppSettings::checkForUpdates, true},
    {"showClaudeSessions", &AppSettings::showClaudeSessions, true},
    {"showCodexSessions", &AppSettings::showCodexSessions, true},
    {"showProjectSessions", &AppSettings::showProjectSessions, true},
    {"codexHookInstalled", &AppSettings::codexHookInstalled, false},
    {"codexHookHasEntries", &AppSettings::codexHookHasEntries, false},
    {"claudeHookInstalled", &AppSettings::claudeHookInstalled, false},
    {"claudeHookHasEntries", &AppSettings::claudeHookHasEntries, false},
    {"codexHookSeen", &AppSettings::codexHookSeen, false},
};

TEST(AppSettingsRead, AnEmptyDomainGivesEveryDefault) {
  SettingsFixture fixture;
  const AppSettings& s = *fixture.settings;
  // Getters run on a domain without any stored key, so this checks the defaults themselves. The
  // next test checks unfit values.
  for (const auto& [key, read, fallback] : flagKeys) EXPECT_EQ((s.*read)(), fallback) << key;
  EXPECT_EQ(s.theme(), AppTheme::dessert);
  EXPECT_EQ(s.thresholds(), Thresholds{});
  EXPECT_EQ(s.sceneMode(), SceneMode::automatic);
  EXPECT_EQ(s.sceneRanges(), SceneRanges{});
  EXPECT_EQ(s.lastLaunch(), std::nullopt);
  EXPECT_EQ(s.openSessionsIn(), SessionOpener::app);
  EXPECT_EQ(s.codexOpenIn(), CodexOpener::app);
  EXPECT_EQ(s.terminalApp(), TerminalApp::terminal);
  EXPECT_TRUE(s.hiddenFolders().empty());
  EXPECT_EQ(s.stripOffset(), std::nullopt);
  EXPECT_EQ(s.stripScreen(), std::nullopt);
  EXPECT_EQ(s.stripDirection(), std::nullopt);
  EXPECT_EQ(s.stripRows(), StripRows::one);
  EXPECT_EQ(s.stripSize(), StripSize::medium);
  EXPECT_EQ(s.corvelFrame(), std::nullopt);
  EXPECT_EQ(s.visibility(), SessionVisibility{});
  EXPECT_EQ(fixture.dockQuestions, 0);
}

// Numbers are not flags: a stored 1 or 0 reads as the default, as does a text.
TEST(AppSettingsRead, FlagsAreReadOnlyFromJsonBooleans) {
  for (const auto& [key, read, fallback] : flagKeys) {
    // Both 1 and 0 are needed because the defaults differ. A stored 0 would show a conversion in
    // soundEffects, whose default is true, and a stored 1 would show it in stripHidden, whose
    // default is false. The null stands for a key that is present but holds no value.
    for (const Json& other : {Json(1), Json(0), Json("true"), Json(nullptr)}) {
      SettingsFixture fixture(Json{{key, other}});
      EXPECT_EQ(((*fixture.settings).*read)(), fallback) << key << " " << other;
    }
    // One of the two values always differs from the default, which proves that the getter really
    // reads this key.
    for (const bool value : {true, false}) {
      SettingsFixture fixture(Json{{key, value}});
      EXPECT_EQ(((*fixture.settings).*read)(), value) << key;
    }
  }
}

TEST(AppSettingsRead, EnumerationsAreTheirExactRawTexts) {
  // The fixture is a temporary that lives just to the end of the expression using it, so nothing
  // read through it may be kept by reference.
  const auto read = [](Json stored) { return SettingsFixture(std::move(stored)); };
  // The valid "dessert" stands among the unfit values because it gives the same theme as the
  // fallback. Case matters: "Serious" is not accepted, while "serious" below is.
  for (const Json& theme : {Json("Serious"), Json(5), Json(nullptr), Json("dessert")})
    EXPECT_EQ(read({{"theme", theme}}).settings->theme(), AppTheme::dessert) << theme;
  EXPECT_EQ(read({{"theme", "serious"}}).settings->theme(), AppTheme::serious);

  EXPECT_EQ(read({{"stripRows", "three"}}).settings->stripRows(), StripRows::one);
  EXPECT_EQ(read({{"stripRows", "many"}}).settings->stripRows(), StripRows::many);
  EXPECT_EQ(read({{"stripSize", ""}}).settings->stripSize(), StripSize::medium);
  EXPECT_EQ(read({{"stripSize", "small"}}).settings->stripSize(), StripSize::small);
  EXPECT_EQ(read({{"codexOpenIn", "web"}}).settings->codexOpenIn(), CodexOpener::app);
  EXPECT_EQ(read({{"codexOpenIn", "terminal"}}).settings->codexOpenIn(), CodexOpener::terminal);
  EXPECT_EQ(read({{"openSessionsIn", "web"}}).settings->openSessionsIn(), SessionOpener::web);
  EXPECT_EQ(read({{"openSessionsIn", "Web"}}).settings->openSessionsIn(), SessionOpener::app);
  EXPECT_EQ(read({{"terminalApp", "warp"}}).settings->terminalApp(), TerminalApp::warp);
  EXPECT_EQ(read({{"terminalApp", "kitty"}}).settings->terminalApp(), TerminalApp::terminal);
  EXPECT_EQ(read({{"sceneMode", "auto"}}).settings->sceneMode(), SceneMode::automatic);
  EXPECT_EQ(read({{"sceneMode", "nightRoom"}}).settings->sceneMode(), SceneMode::nightRoom);
  EXPECT_EQ(read({{"sceneMode", "automatic"}}).settings->sceneMode(), SceneMode::automatic);
  EXPECT_EQ(read({{"stripDirection", "vertical"}}).settings->stripDirection(),
            StripDirection::vertical);
  // The direction has no default of its own, so an unknown text, a number or wrong case reads as
  // not set.
  for (const Json& direction : {Json("diagonal"), Json(1), Json("Horizontal")})
    EXPECT_EQ(read({{"stripDirection", direction}}).settings->stripDirection(), std::nullopt);
}

TEST(AppSettingsRead, StructuredValuesAreNestedJsonNeverText) {
  const auto read = [](const char* text) { return SettingsFixture(Json::parse(text)); };
  // A partial object is filled up from the defaults: only the second value becomes 300, the other
  // four keep theirs.
  EXPECT_EQ(read(R"({"thresholds": {"drowsy": 300}})").settings->thresholds(),
            (Thresholds{1800, 300, 86400, 604800, false}));
  // The same object wrapped in a string is not parsed a second time, so all the defaults apply.
  EXPECT_EQ(read(R"({"thresholds": "{\"drowsy\": 300}"})").settings->thresholds(), Thresholds{});
  // One member of the wrong type discards the whole object, the good nightStart with it. On its
  // own, in the next check, nightStart 22 is kept beside the defaults 7 and 17.
  EXPECT_EQ(
      read(R"({"sceneRanges": {"sunsetStart": "x", "nightStart": 22}})").settings->sceneRanges(),
      SceneRanges{});
  EXPECT_EQ(read(R"({"sceneRanges": {"nightStart": 22}})").settings->sceneRanges(),
            (SceneRanges{7, 17, 22}));

  EXPECT_EQ(read(R"({"stripOffset": [12.5, -4]})").settings->stripOffset(), (Vector{12.5, -4}));
  // The offset has to be an array of two numbers. One element, the array as text and an object
  // with dx and dy all count as not set.
  for (const char* offset : {R"({"stripOffset": [1]})", R"({"stripOffset": "[1, 2]"})",
                             R"({"stripOffset": {"dx": 1, "dy": 2}})"})
    EXPECT_EQ(read(offset).settings->stripOffset(), std::nullopt) << offset;

  using List = std::vector<std::string>;
  // The list comes back sorted and without duplicates: /b, /a, /b becomes /a, /b.
  EXPECT_EQ(read(R"({"hiddenFolders": ["/b", "/a", "/b"]})").settings->hiddenFolders(),
            (List{"/a", "/b"}));
  // A single entry that is not a text empties the whole list instead of just being skipped.
  EXPECT_EQ(read(R"({"hiddenFolders": ["/a", 3]})").settings->hiddenFolders(), List{});

  // Fractions of a second are kept. A quarter is exact in binary, so the values can be compared
  // for equality.
  EXPECT_EQ(read(R"({"lastLaunch": 1767225600.25})").settings->lastLaunch(),
            Instant(1767225600.25));
  EXPECT_EQ(read(R"({"lastLaunch": "2026-01-01"})").settings->lastLaunch(), std::nullopt);
  EXPECT_EQ(read(R"({"stripScreen": "DP-1"})").settings->stripScreen(), "DP-1");
  EXPECT_EQ(read(R"({"stripScreen": 1})").settings->stripScreen(), std::nullopt);
  // The frame text is handed on as stored. Its key carries the Tovabrook prefix, and a plain
  // "corvel" key is not read.
  EXPECT_EQ(read(R"({"Tovabrook.corvel": "AdnQywAD"})").settings->corvelFrame(), "AdnQywAD");
  for (const char* frame : {R"({"Tovabrook.corvel": 3})", R"({"Tovabrook.corvel": ["AdnQ"]})",
                            R"({"corvel": "AdnQywAD"})"})
    EXPECT_EQ(read(frame).settings->corvelFrame(), std::nullopt) << frame;
}

TEST(AppSettingsRead, TheKeysOtherTypesOwn) {
  // These texts are also the names in the stored settings, so a changed one would leave values
  // saved under the old name unread.
  EXPECT_EQ(AppSettings::Key::theme, "theme");
  EXPECT_EQ(AppSettings::Key::showDockIcon, "showDockIcon");
  EXPECT_EQ(AppSettings::Key::waitingOnlyStrip, "waitingOnlyStrip");
}

TEST(AppSettingsRead, TheLegacyPinSettingIsABooleanOrNothing) {
  // Three outcomes have to stay apart: true, false, and nullopt for a key that is missing or not a
  // Boolean. A caller can thus tell "was off" from "was never set".
  EXPECT_EQ(AppSettings::legacyPinnedOnly(SettingsDomain::inMemory({{"pinnedOnly", true}})), true);
  EXPECT_EQ(AppSettings::legacyPinnedOnly(SettingsDomain::inMemory({{"pinnedOnly", false}})),
            false);
  EXPECT_EQ(AppSettings::legacyPinnedOnly(SettingsDomain::inMemory({{"pinnedOnly", 1}})),
            std::nullopt);
  EXPECT_EQ(AppSettings::legacyPinnedOnly(SettingsDomain::inMemory()), std::nullopt);
}

TEST(AppSettingsRead, BuildingOverAFileWritesNothing) {
  TempDir temp;
  const std::string path = temp / "Tovabrook/settings.json";
  std::filesystem::create_directories(temp.path() / "Tovabrook");
  // Valid JSON with three values of the wrong kind, so any urge to normalize the file would show.
  writeFile(path, R"({"theme": "Serious", "welcomeDone": 1, "thresholds": "x"})");
  // Taken after the test's own write, as the reference for the check below.
  const auto before = std::filesystem::last_write_time(path);
  int warnings = 0;
  const AppSettings settings(
      SettingsDomain::file(
          FileSystem::system(), path, [] { return Instant(0); },
          [&](const std::string&) { ++warnings; }),
      LoginItem(FileSystem::system(), temp / "autostart/tovabrook.desktop", "/bin/true"), "/h",
      [] { return StripDirection::horizontal; });
  // Reads one of the unfit values before the file is checked, so the fallback has really been
  // used.
  EXPECT_EQ(settings.theme(), AppTheme::dessert);
  EXPECT_EQ(readFile(path), R"({"theme": "Serious", "welcomeDone": 1, "thresholds": "x"})");
  // The time also catches a rewrite with identical text, which the comparison of contents would
  // miss.
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
  // An unfit value falls back silently. The warning callback is not called for it.
  EXPECT_EQ(warnings, 0);
}

}  // namespace
