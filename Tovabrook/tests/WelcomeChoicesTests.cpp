/*
 * Checks the state behind the welcome form: which tools are found and chosen, which switches the
 * user has touched, and what is stored when the choices are applied. Setters and late detection
 * change the object in memory and are watched through signal counters. Storage happens in apply,
 * which the later tests run against real settings on a temporary file and then read back as JSON.
 * The touched marks link the two halves of the detection tests, because they decide whether a
 * later find may switch a tool on.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Files/FileSystem.h"
#include "Onboarding/WelcomeChoices.h"
#include "Settings/AppSettings.h"
#include "SignalCount.h"
#include "TempDir.h"

namespace {

// Settings on a file of their own, so that a test sees every key that was written.
struct FileSettings {
  // The initializer of settings already uses temp for its paths, which works because temp is
  // declared first. The clock is fixed and the home folder, program path and strip direction are
  // given here, so results do not depend on the machine.
  FileSettings()
      : settings(std::make_unique<AppSettings>(
            SettingsDomain::file(
                FileSystem::system(), (temp.path() / "settings.json").string(),
                [] { return Instant(1'700'000'000); }, [](const std::string&) {}),
            LoginItem(FileSystem::system(), LoginItem::entryPathIn(temp.path().string()),
                      "/usr/bin/tovabrook"),
            "/home/u", [] { return StripDirection::horizontal; })) {}

  // Reads the file afresh on each call, so a test sees what has reached the disk and not what the
  // settings hold in memory. Before the first write there is no file, and an empty object stands
  // for it.
  nlohmann::json written() const {
    std::ifstream file(temp.path() / "settings.json");
    if (!file) return nlohmann::json::object();
    return nlohmann::json::parse(file);
  }

  // Members are built in this order and destroyed in reverse: the folder must exist before the
  // settings are made and outlive them.
  TempDir temp;
  std::unique_ptr<AppSettings> settings;
};

TEST(WelcomeChoices, StartsWithTheFoundToolsOnAndEveryOptionOn) {
  const WelcomeChoices choices(false, true);
  EXPECT_FALSE(choices.claudeFound());
  EXPECT_TRUE(choices.codexFound());
  EXPECT_FALSE(choices.claude());
  EXPECT_TRUE(choices.codex());
  EXPECT_FALSE(choices.claudeTouched());
  EXPECT_FALSE(choices.codexTouched());
  EXPECT_EQ(choices.theme(), AppTheme::dessert);
  EXPECT_TRUE(choices.notifications());
  EXPECT_TRUE(choices.sounds());
  EXPECT_TRUE(choices.stripNames());
  EXPECT_TRUE(choices.launchAtLogin());
  EXPECT_TRUE(choices.checkForUpdates());
  EXPECT_FALSE(choices.applied());
}

TEST(WelcomeChoices, SettersSignalOnlyAChange) {
  WelcomeChoices choices(true, true);
  SignalCount theme(&choices, &WelcomeChoices::themeChanged);
  SignalCount sounds(&choices, &WelcomeChoices::soundsChanged);
  // The theme and the sounds already start with these values, so neither store may signal.
  choices.setTheme(AppTheme::dessert);
  choices.setSounds(true);
  EXPECT_EQ(theme.count(), 0);
  EXPECT_EQ(sounds.count(), 0);
  choices.setTheme(AppTheme::serious);
  choices.setSounds(false);
  choices.setSounds(false);
  EXPECT_EQ(theme.count(), 1);
  EXPECT_EQ(sounds.count(), 1);
  EXPECT_EQ(choices.theme(), AppTheme::serious);
}

TEST(WelcomeChoices, AStoreOfTheSameValueTouchesWithoutASignalAndTheLateDetectionKeepsOff) {
  WelcomeChoices choices(true, false);
  SignalCount claude(&choices, &WelcomeChoices::claudeChanged);
  // Claude was found and is on already, so the value stays and nothing is signalled, yet the store
  // still counts as the user's own answer.
  choices.setClaude(true);
  EXPECT_EQ(claude.count(), 0);
  EXPECT_TRUE(choices.claudeTouched());
  EXPECT_FALSE(choices.codexTouched());

  // Touched, then switched off: a later find leaves the switch alone.
  WelcomeChoices later(false, false);
  // The switch is off already, so this store changes nothing but the touched mark, and that mark
  // is what holds back updateFound on the next line.
  later.setClaude(false);
  later.updateFound(true, false);
  EXPECT_TRUE(later.claudeFound());
  EXPECT_FALSE(later.claude());
}

TEST(WelcomeChoices, TheLateDetectionSwitchesOnOnlyUntouchedToolsItNewlyFinds) {
  WelcomeChoices choices(false, false);
  // Marks Codex as touched while it is still not found. Claude stays untouched, so the one
  // updateFound call below covers both outcomes.
  choices.setCodex(false);
  SignalCount claude(&choices, &WelcomeChoices::claudeChanged);
  SignalCount claudeFound(&choices, &WelcomeChoices::claudeFoundChanged);
  SignalCount codexFound(&choices, &WelcomeChoices::codexFoundChanged);
  choices.updateFound(true, true);
  EXPECT_TRUE(choices.claudeFound());
  EXPECT_TRUE(choices.claude());
  EXPECT_FALSE(choices.claudeTouched()) << "the detection's own store";
  EXPECT_TRUE(choices.codexFound());
  EXPECT_FALSE(choices.codex()) << "switched off before it was found";
  EXPECT_EQ(claude.count(), 1);
  EXPECT_EQ(claudeFound.count(), 1);
  EXPECT_EQ(codexFound.count(), 1);

  // A tool found at first and switched off stays off when found again.
  WelcomeChoices found(true, false);
  found.setClaude(false);
  found.updateFound(true, false);
  EXPECT_FALSE(found.claude());
}

TEST(WelcomeChoices, ANegativeAnswerChangesNothing) {
  WelcomeChoices choices(true, false);
  SignalCount claude(&choices, &WelcomeChoices::claudeChanged);
  SignalCount claudeFound(&choices, &WelcomeChoices::claudeFoundChanged);
  // Claude was found at the start and this answer says it is not. A find is never taken back here,
  // so the found flag, the switch and the touched mark all stay as they were.
  choices.updateFound(false, false);
  EXPECT_TRUE(choices.claudeFound());
  EXPECT_TRUE(choices.claude());
  EXPECT_FALSE(choices.codexFound());
  EXPECT_FALSE(choices.codex());
  EXPECT_FALSE(choices.claudeTouched());
  EXPECT_EQ(claude.count() + claudeFound.count(), 0);
}

TEST(WelcomeChoices, ApplyWritesExactlyTheChoicesAndTheFirstRunFlags) {
  FileSettings file;
  WelcomeChoices choices(true, false);
  choices.setSounds(false);
  choices.setTheme(AppTheme::serious);
  choices.apply(*file.settings, false);
  // The whole object is compared, so an unexpected extra key fails as well as a missing one. The
  // single sounds choice, switched off, shows up as false in both soundEffects and doneChime. The
  // codexAskShown key is absent because apply was given false.
  EXPECT_EQ(file.written(), (nlohmann::json{{"showClaudeSessions", true},
                                            {"showCodexSessions", false},
                                            {"theme", "serious"},
                                            {"notificationsEnabled", true},
                                            {"soundEffects", false},
                                            {"doneChime", false},
                                            {"showStripNames", true},
                                            {"checkForUpdates", true},
                                            {"hookConsentShown", true},
                                            {"updateDisclosureShown", true},
                                            {"welcomeDone", true}}));
  EXPECT_TRUE(choices.applied());
}

TEST(WelcomeChoices, ApplyWithNoToolChosenKeepsBothShowKeysAndMarksTheQuestionOnlyWhenAsked) {
  FileSettings file;
  WelcomeChoices choices(false, false);
  choices.apply(*file.settings, true);
  const nlohmann::json written = file.written();
  // With neither tool chosen, writing the choices would hide the sessions of both, so neither show
  // key is stored and the settings go on answering with the value they had.
  EXPECT_FALSE(written.contains("showClaudeSessions"));
  EXPECT_FALSE(written.contains("showCodexSessions"));
  // The fallback is the opposite of the expected value, so a missing key fails the check. The true
  // passed to apply is what writes it.
  EXPECT_EQ(written.value("codexAskShown", false), true);
  EXPECT_TRUE(file.settings->showClaudeSessions()) << "the stored value stays";
}

TEST(WelcomeChoices, ApplyingTwiceWritesAgainAndSignalsAppliedOnce) {
  FileSettings file;
  WelcomeChoices choices(true, true);
  SignalCount applied(&choices, &WelcomeChoices::appliedChanged);
  choices.apply(*file.settings, false);
  choices.setNotifications(false);
  choices.apply(*file.settings, false);
  // The second apply stores the changed notifications switch, but the applied flag was already set
  // by the first and does not change again.
  EXPECT_EQ(applied.count(), 1);
  EXPECT_TRUE(choices.applied());
  EXPECT_EQ(file.written().value("notificationsEnabled", true), false);
}

}  // namespace
