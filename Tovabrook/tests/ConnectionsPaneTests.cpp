/*
 * Drives the connections pane inside a settings window whose model works on a fixture's hook
 * files, and reads back widgets, message lines and stored settings. Tests change the state through
 * files, the model or clicks, then settle the event loop or drain the executor by hand, so
 * background answers arrive at a chosen moment. Choices and messages that must outlive the pane
 * are checked in the settings or in SettingsState, because switching panes makes the pane again.
 * The terminal chooser's test builds the pane on its own, so that it can say which apps count as
 * installed.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "CodexTrustTable.h"
#include "FileText.h"
#include "HooksFixture.h"
#include "SettingsPaneProbe.h"
#include "SettingsWindow/ClaudeHooksSection.h"
#include "SettingsWindow/CodexHooksSection.h"
#include "SettingsWindow/ConnectionsPane.h"
#include "SettingsWindow/CrossFadeLabel.h"
#include "SettingsWindow/ErrorLine.h"
#include "SettingsWindow/OpenersSection.h"
#include "SettingsWindow/SettingsState.h"
#include "Style/HelpButton.h"
#include "Style/SettingRow.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace SettingsPaneProbe;

// The settings window over a hooks fixture, on the connections pane.
struct ConnectionsFixture {
  // `stored` holds the settings the model starts from, and `codexFolder` says whether there is a
  // Codex folder when the pane is first made. The pane is chosen on the model here, before a test
  // asks for it through pane().
  explicit ConnectionsFixture(json stored = json::object(), bool codexFolder = true)
      : hooks(std::move(stored), codexFolder), settings(hooks.base) {
    hooks.model().setSettingsPane(SettingsPane::connections);
  }
  AppModel& model() { return hooks.model(); }
  ConnectionsPane& pane() { return shown<ConnectionsPane>(settings); }
  // Shown again, as after a switch of panes.
  ConnectionsPane& reshown() {
    // The way back goes through another pane so that the connections pane is made anew. Sections
    // and labels fetched before this call belong to the earlier pane, so fetch them again from the
    // returned one.
    model().setSettingsPane(SettingsPane::view);
    SettingsWindowFixture::settle();
    model().setSettingsPane(SettingsPane::connections);
    return pane();
  }

  // The order of these two matters: `settings` is built from `hooks.base`, so `hooks` has to be
  // constructed first and destroyed last.
  HooksFixture hooks;
  SettingsWindowFixture settings;
};

std::vector<std::string> items(const QComboBox& box) {
  std::vector<std::string> texts;
  for (int i = 0; i < box.count(); ++i) texts.push_back(box.itemText(i).toStdString());
  return texts;
}

// A hidden line counts as an empty message, so comparing the result with a text also proves that
// the line is on screen.
std::string message(const ErrorLine* line) {
  return line->isVisible() ? line->message()->text().toStdString() : std::string();
}

// Runs four times, for both looks with and without the Codex folder, and each run keeps a picture
// under its own name. Positions are compared in the window's coordinates, since the sections' own
// frames start from different origins.
TEST(ConnectionsPane, TheCodexSectionStandsBetweenTheOthersOnlyWithTheCodexFolder) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    for (const bool codexFolder : {true, false}) {
      const std::string name = "settings-connections-" + std::string(toString(theme)) +
                               (codexFolder ? "" : "-without-codex");
      ConnectionsFixture fixture(json{{"theme", std::string(toString(theme))}}, codexFolder);
      const QImage picture = fixture.settings.picture(name);
      ConnectionsPane& pane = fixture.pane();
      QWidget& window = fixture.settings.window();
      const QRect claude = frameIn(window, *pane.claude());
      const QRect openers = frameIn(window, *pane.openers());
      // This order must hold with or without Codex. The checks further down add that Codex stands
      // between the two.
      EXPECT_LT(claude.bottom(), openers.top()) << name;
      EXPECT_EQ(text(static_cast<QLabel*>(pane.claude()->footer())),
                "승인을 기다리는 순간을 바로 알 수 있어요. 대화 내용은 받지 않아요.");
      EXPECT_EQ(text(pane.claude()->status()), "꺼짐");
      EXPECT_EQ(pane.claude()->installButton()->text().toStdString(), "훅 넣기…");
      EXPECT_EQ(pane.claude()->uninstallButton()->text().toStdString(), "훅 빼기");
      // The help's question mark sits on the header line.
      EXPECT_EQ(pane.claude()->header()->findChildren<HelpButton*>().size(), 1);
      if (!codexFolder) {
        // Without the folder the section does not exist at all, as opposed to being hidden, so
        // code that uses codex() must check it for null.
        EXPECT_EQ(pane.codex(), nullptr) << name;
        EXPECT_EQ(fixture.model().codexTrustWatchers(), 0) << "no polling without Codex";
        continue;
      }
      ASSERT_NE(pane.codex(), nullptr) << name;
      const QRect codex = frameIn(window, *pane.codex());
      EXPECT_LT(claude.bottom(), codex.top()) << name;
      EXPECT_LT(codex.bottom(), openers.top()) << name;
      EXPECT_EQ(fixture.model().codexTrustWatchers(), 1);
      EXPECT_EQ(pane.codex()->status()->text().toStdString(), "꺼짐");
      EXPECT_NE(pane.codex()->statusRow()->helpButton(), nullptr);
      EXPECT_FALSE(pane.codex()->openButton()->isVisible());
      EXPECT_FALSE(pane.codex()->approvalCount()->isVisible());
      // Both sections are drawn as white cards.
      for (const FormSection* section :
           {static_cast<FormSection*>(pane.claude()), static_cast<FormSection*>(pane.codex())}) {
        // The card's frame is in the section's coordinates while the picture shows the whole
        // window, so it is mapped first. The colour is then read four pixels inside the corner,
        // clear of the card's edge.
        const QRect card = section->cardFrame().translated(section->mapTo(&window, QPoint()));
        EXPECT_TRUE(closeTo(pointColour(picture, card.left() + 4, card.top() + 4),
                            FormSection::cardFill(), 3))
            << name;
      }
    }
  }
}

TEST(ConnectionsPane, ACodexFolderMadeLaterShowsItsSectionAtTheNextPaneSwitch) {
  ConnectionsFixture fixture(json::object(), false);
  EXPECT_EQ(fixture.pane().codex(), nullptr);
  // The folder appears while the pane stands. The pane decides about its Codex section when it is
  // made, so only reshown() brings the section in.
  fs::create_directories(fixture.hooks.codexDir());
  EXPECT_EQ(fixture.pane().codex(), nullptr) << "not until the pane is made again";
  EXPECT_NE(fixture.reshown().codex(), nullptr);
}

// Follows one count through pane switches, minimizing, closing and reopening. A watch that is not
// given back would keep the polling alive after the settings are gone, and one taken twice would
// never come down to zero.
TEST(ConnectionsPane, TheApprovalWatchIsHeldOnlyWhileTheSectionIsOnScreen) {
  ConnectionsFixture fixture;
  AppModel& model = fixture.model();
  // Called for its effect only: the pane has to be on screen before a watch can be counted.
  fixture.pane();
  EXPECT_EQ(model.codexTrustWatchers(), 1);
  // Two switches away and back make two more sections. If the earlier ones kept their watches, the
  // count would now be 3.
  fixture.reshown();
  fixture.reshown();
  EXPECT_EQ(model.codexTrustWatchers(), 1);
  QWidget& window = fixture.settings.window();
  window.showMinimized();
  SettingsWindowFixture::settle();
  // Both 0 and 1 are accepted while minimized. What counts is that restoring the window ends at
  // exactly 1 and does not add a second watch.
  EXPECT_LE(model.codexTrustWatchers(), 1);
  window.showNormal();
  SettingsWindowFixture::settle();
  EXPECT_EQ(model.codexTrustWatchers(), 1);
  window.close();
  SettingsWindowFixture::settle();
  EXPECT_EQ(model.codexTrustWatchers(), 0);
  // With the last watcher gone the polling itself must stop too, which the count alone does not
  // show.
  EXPECT_FALSE(model.codexTrustPolling());
  // The chosen pane is still connections, so opening the settings again takes the watch without
  // another switch.
  model.openSettings();
  SettingsWindowFixture::settle();
  EXPECT_EQ(model.codexTrustWatchers(), 1);
  model.setSettingsPane(SettingsPane::updates);
  SettingsWindowFixture::settle();
  EXPECT_EQ(model.codexTrustWatchers(), 0);
}

// A partial installation reads as off, yet both buttons work: adding can complete it and removing
// can clear what is left. Only the two whole states switch one of the buttons off.
TEST(ConnectionsPane, TheClaudeButtonsFollowHowMuchOfTheHooksIsInstalled) {
  struct Case {
    const char* name;
    bool install;
    bool dropOneEvent;
    const char* status;
    bool installEnabled;
    bool uninstallEnabled;
  };
  for (const Case& c : {Case{"none", false, false, "꺼짐", true, false},
                        Case{"all", true, false, "작동 중", false, true},
                        Case{"part", true, true, "꺼짐", true, true}}) {
    ConnectionsFixture fixture;
    if (c.install) {
      // install() answers with an optional error, so nullopt means that it worked. The assertion
      // stops the test here if the starting state could not be made.
      ASSERT_EQ(fixture.model().hooks().install(), std::nullopt);
    }
    if (c.dropOneEvent) {
      // One event is taken out of the file by hand, which leaves an installation with a part
      // missing. This has to come before the pane is first asked for, because the test does not
      // refresh it afterwards.
      json file = json::parse(readFile(fixture.hooks.claudeSettings()));
      file["hooks"].erase(file["hooks"].begin());
      writeFile(fixture.hooks.claudeSettings(), file.dump());
    }
    ClaudeHooksSection& claude = *fixture.pane().claude();
    EXPECT_EQ(text(claude.status()), c.status) << c.name;
    EXPECT_EQ(claude.installButton()->isEnabled(), c.installEnabled) << c.name;
    EXPECT_EQ(claude.uninstallButton()->isEnabled(), c.uninstallEnabled) << c.name;
  }
}

// The two sections treat an old error differently when adding is pressed: Claude's line stays,
// Codex's is cleared. Both errors come from real failed removals.
TEST(ConnectionsPane, AFailedClaudeRemovalStaysThroughAddingWhileCodexsLineIsClearedFirst) {
  ConnectionsFixture fixture;
  AppModel& model = fixture.model();
  ASSERT_EQ(model.hooks().install(), std::nullopt);
  ASSERT_EQ(model.installCodexHooks(), std::nullopt);
  ConnectionsPane& pane = fixture.pane();
  SettingsState& state = fixture.settings.view().state();
  // The files are spoiled only after both installations succeeded and the pane is up, so the
  // uninstall buttons are enabled and the removal fails on reading.
  writeFile(fixture.hooks.claudeSettings(), "{ not json");
  writeFile(fixture.hooks.codexDir() / "hooks.json", "{ not json");

  click(pane.claude()->uninstallButton());
  const std::string claudeLine = message(pane.claude()->error());
  // rfind with position 0 tests for a prefix: it gives 0 only if the message starts with this
  // text. What follows it is left open.
  EXPECT_EQ(claudeLine.rfind("~/.claude/settings.json을 읽지 못해서 그대로 뒀어요.", 0), 0u)
      << claudeLine;
  // The line must not interpret its text as rich text, or characters such as < in a message would
  // be taken for markup.
  EXPECT_EQ(pane.claude()->error()->message()->textFormat(), Qt::PlainText);
  click(pane.claude()->installButton());
  // The button only raises the consent flag. Nothing is installed by this click, so the unreadable
  // file is not touched again.
  EXPECT_TRUE(state.showConsent());
  EXPECT_EQ(message(pane.claude()->error()), claudeLine) << "adding keeps the line";

  click(pane.codex()->uninstallButton());
  EXPECT_EQ(message(pane.codex()->error()).rfind("~/.codex/hooks.json을 읽지 못해서", 0), 0u);
  const QImage picture = fixture.settings.picture("settings-connections-messages");
  const QRect line = frameIn(fixture.settings.window(), *pane.claude()->error()->message());
  bool red = false;
  // Walks along one row of pixels, eight below the label's top, until one is near the error
  // colour. The tolerance is wide because smoothed letter edges blend with the card behind them.
  for (int x = line.left(); x < line.right() && !red; ++x)
    red =
        closeTo(pointColour(picture, x, line.top() + 8), ErrorLine::colour(AppTheme::dessert), 40);
  EXPECT_TRUE(red) << "the message is drawn in the error colour";
  click(pane.codex()->installButton());
  EXPECT_TRUE(state.showCodexConsent());
  // The message is gone from the state as well as from the screen, so a pane made later would not
  // bring it back.
  EXPECT_EQ(state.codexMessage(), std::nullopt);
  EXPECT_FALSE(pane.codex()->error()->isVisible());
  EXPECT_EQ(message(pane.claude()->error()), claudeLine);
  EXPECT_EQ(message(fixture.reshown().claude()->error()), claudeLine) << "kept over pane switches";
}

// Moves from one approval to all of them with the same section on screen, so the second half
// checks a live change and not a newly made label.
TEST(ConnectionsPane, TheCodexStatusFollowsTheApprovalsAndFadesBetweenItsTexts) {
  ConnectionsFixture fixture;
  AppModel& model = fixture.model();
  ASSERT_EQ(model.installCodexHooks(), std::nullopt);
  const fs::path hooksPath = fixture.hooks.codexDir() / "hooks.json";
  // Writes a trust table approving the first `approved` handlers, has the model read it again and
  // drains the executor, so the new status is in place when this returns.
  const auto read = [&](int approved) {
    writeFile(fixture.hooks.codexDir() / "config.toml",
              trustingFirst(model, hooksPath, static_cast<std::size_t>(approved)));
    model.refreshCodexTrust();
    fixture.hooks.base.executor.drain();
  };
  read(1);
  CodexHooksSection& codex = *fixture.pane().codex();
  const int total = model.codexHookStatus().total;
  // With a single handler one approval would already be all of them, and the waiting state below
  // could not occur.
  ASSERT_GT(total, 1);
  EXPECT_EQ(codex.status()->text().toStdString(), "Codex에서 허락을 기다리고 있어요");
  ASSERT_TRUE(codex.approvalCount()->isVisible());
  EXPECT_EQ(text(codex.approvalCount()), std::to_string(total) + "개 중 1개를 허락했어요");
  EXPECT_TRUE(codex.openButton()->isVisible());
  EXPECT_EQ(codex.openButton()->text().toStdString(), "Codex 열어서 허락하기");
  // The hooks are all in the file, so there is nothing to add. Only the approval is outstanding,
  // and that is given in Codex.
  EXPECT_FALSE(codex.installButton()->isEnabled());
  EXPECT_TRUE(codex.uninstallButton()->isEnabled());
  fixture.settings.picture("settings-connections-codex-waiting");

  read(total);
  EXPECT_EQ(codex.status()->text().toStdString(), "작동 중");
  // Checked straight after the drain, with no settling between. text() already gives the new
  // status while the old one is still fading out, so the progress must be in its first half.
  EXPECT_TRUE(codex.status()->fading());
  EXPECT_EQ(codex.status()->fadingText().toStdString(), "Codex에서 허락을 기다리고 있어요");
  EXPECT_LT(codex.status()->progress(), 0.5);
  EXPECT_FALSE(codex.approvalCount()->isVisible());
  EXPECT_FALSE(codex.openButton()->isVisible());
}

TEST(ConnectionsPane, EachOpenClickIsAnotherAttemptWhoseAnswerReachesTheStateAfterThePaneIsGone) {
  ConnectionsFixture fixture;
  AppModel& model = fixture.model();
  ASSERT_EQ(model.installCodexHooks(), std::nullopt);
  // This points the search for Codex at a folder the test does not create, so each attempt ends in
  // "not found" whatever is installed on the machine.
  fixture.hooks.base.loginPATH = (fixture.hooks.base.dir.path() / "empty-bin").string();
  CodexHooksSection& codex = *fixture.pane().codex();
  ASSERT_FALSE(codex.openButton()->isHidden());
  SettingsState& state = fixture.settings.view().state();
  click(codex.openButton());
  EXPECT_TRUE(codex.openButton()->isEnabled()) << "a click does not wait for the last";
  // The second click comes before the executor has run, so both attempts are outstanding together
  // when it is drained.
  click(codex.openButton());
  fixture.hooks.base.executor.drain();
  EXPECT_EQ(state.codexMessage(), "Codex를 찾지 못했어요");
  EXPECT_EQ(message(codex.error()), "Codex를 찾지 못했어요");

  // Cleared so that the same text further down can only come from the next attempt.
  state.setCodexMessage(std::nullopt);
  click(fixture.reshown().codex()->openButton());
  // The pane is left while the attempt is still waiting in the executor. The answer therefore has
  // to go to the state, which outlives the section, and the pane made afterwards shows it from
  // there.
  model.setSettingsPane(SettingsPane::alerts);
  SettingsWindowFixture::settle();
  fixture.hooks.base.executor.drain();
  EXPECT_EQ(state.codexMessage(), "Codex를 찾지 못했어요");
  EXPECT_EQ(message(fixture.reshown().codex()->error()), "Codex를 찾지 못했어요");
}

TEST(ConnectionsPane, UnreadableCodexRecordsAreSaidEvenWhileTheHooksWork) {
  ConnectionsFixture fixture;
  CodexHooksSection& codex = *fixture.pane().codex();
  EXPECT_FALSE(codex.unreadable()->isVisible());
  // The source's status is set directly in the store. The label follows at once, without settling
  // or a pane switch.
  fixture.model().store().codexSource.set(CodexSourceStatus::unreadable);
  EXPECT_EQ(message(codex.unreadable()), "Codex 기록을 읽지 못해서 Codex 세션을 잠시 숨겼어요.");
  fixture.model().store().codexSource.set(CodexSourceStatus::ok);
  EXPECT_FALSE(codex.unreadable()->isVisible());
}

// If the stored app is not installed, the default terminal is shown but the stored value stays, so
// the choice counts again once the app is back.
TEST(ConnectionsPane, TheTerminalChooserOffersTheInstalledAppsAndNeverRewritesTheStoredOne) {
  struct Case {
    std::vector<std::string_view> installed;
    const char* stored;
    std::vector<std::string> items;
    std::string shown;
  };
  // In the last case "iterm" is stored but only Warp is installed: the list is the default and
  // Warp, and the default is shown. The first case has neither app, which leaves a list of one.
  const std::vector<Case> cases = {
      {{}, "iterm", {"기본 터미널"}, "기본 터미널"},
      {{"com.googlecode.iterm2"}, "iterm", {"기본 터미널", "iTerm2"}, "iTerm2"},
      {{"com.googlecode.iterm2", "dev.warp.Warp-Stable"},
       "warp",
       {"기본 터미널", "iTerm2", "Warp"},
       "Warp"},
      {{"dev.warp.Warp-Stable"}, "iterm", {"기본 터미널", "Warp"}, "기본 터미널"},
  };
  for (const Case& c : cases) {
    ModelFixture fixture(json{{"terminalApp", c.stored}});
    SettingsState state;
    // Stands in for the lookup of installed apps, so the result does not depend on the machine
    // that runs the test.
    const auto installed = [&c](std::string_view id) {
      return std::find(c.installed.begin(), c.installed.end(), id) != c.installed.end();
    };
    ConnectionsPane pane(fixture.model(), state, installed);
    QComboBox& chooser = *pane.openers()->terminalChooser();
    EXPECT_EQ(items(chooser), c.items) << c.stored;
    EXPECT_EQ(chooser.currentText().toStdString(), c.shown) << c.stored;
    // Read from the stored defaults and not from the chooser, since the two differ when the stored
    // app is missing.
    EXPECT_EQ(fixture.model().settings().defaults().object("terminalApp"), json(c.stored));
  }
  ModelFixture fixture(json{{"terminalApp", "iterm"}});
  SettingsState state;
  ConnectionsPane pane(fixture.model(), state, [](std::string_view) { return true; });
  QComboBox& chooser = *pane.openers()->terminalChooser();
  // Emits the signal a user's choice would send. With both apps present, index 2 is Warp, after
  // the default and iTerm2. The signal does not move the box's own index, so the text checked
  // below shows that the chooser follows the setting.
  chooser.activated(2);
  EXPECT_EQ(fixture.model().settings().terminalApp(), TerminalApp::warp);
  EXPECT_EQ(chooser.currentText().toStdString(), "Warp");
}

// The stored "terminal" for Codex differs from the first entry, so the checks can tell a kept
// choice from a fallback.
TEST(ConnectionsPane, TheOpenersAreWordedForEachLookAndHidingCodexKeepsItsChoice) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    ConnectionsFixture fixture(
        json{{"theme", std::string(toString(theme))}, {"codexOpenIn", "terminal"}});
    OpenersSection& openers = *fixture.pane().openers();
    EXPECT_EQ(items(*openers.terminalChooser()), std::vector<std::string>{"기본 터미널"})
        << "iTerm2 and Warp have no build here";
    EXPECT_EQ(items(*openers.claudeChooser()),
              (std::vector<std::string>{"Claude 앱", "터미널", "웹 브라우저"}));
    EXPECT_EQ(items(*openers.codexChooser()), (std::vector<std::string>{"Codex 앱", "터미널"}));
    EXPECT_EQ(openers.codexChooser()->currentText().toStdString(), "터미널");
    std::vector<std::string> captions;
    // Word wrap tells the captions from the other labels. They are compared in the order in which
    // findChildren returns them, so moving a row changes the expected list.
    for (const QLabel* label : openers.findChildren<QLabel*>())
      if (label->wordWrap()) captions.push_back(text(label));
    const bool dessert = theme == AppTheme::dessert;
    // Only the second and third captions depend on the look, which says "friend" in one and
    // "session" in the other. The first is the same in both.
    const std::vector<std::string> expected = {
        "세션을 터미널에서 열 때 쓸 앱이에요. 이 맥에 설치된 앱만 보여요. 실행 중인 세션을 "
        "누르면 그 세션의 탭을 찾아 앞으로 가져와요.",
        dessert ? "Claude 친구를 누르면 여기서 열어요. Claude 앱이 없으면 터미널로 열어요."
                : "Claude 세션을 누르면 여기서 열어요. Claude 앱이 없으면 터미널로 열어요.",
        dessert ? "Codex 친구를 누르면 여기서 열어요. 터미널에서 시작한 친구는 터미널에서 열려요."
                : "Codex 세션을 누르면 여기서 열어요. 터미널에서 시작한 세션은 터미널에서 열려요."};
    EXPECT_EQ(captions, expected);

    openers.claudeChooser()->activated(2);
    EXPECT_EQ(stored(fixture.settings, "openSessionsIn"), json("web"));
    EXPECT_TRUE(openers.codexGroup()->isVisible());
    // Only the group's visibility may change. The stored value has to survive, or showing Codex
    // again would lose the user's choice.
    fixture.model().settings().setShowCodexSessions(false);
    EXPECT_FALSE(openers.codexGroup()->isVisible());
    EXPECT_EQ(stored(fixture.settings, "codexOpenIn"), json("terminal"));
  }
}

}  // namespace
