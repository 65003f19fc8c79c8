/*
 * Tests the tray menu's content inside a real panel, from its chips and friend rows to its
 * commands, its clock and its update offer. Most tests set up the model behind a ModelFixture,
 * open a MenuPanel on it, then change the model or click a widget and read the result from the
 * other side. Many changes show up after MenuPanel::settle(), and lists or texts may be replaced
 * then, so tests ask the content for its widgets again. Failed and successful quick actions use a
 * fixture whose terminal replies the test sends itself.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ActionsFixture.h"
#include "Friends/StateDescription.h"
#include "MenuFriends.h"
#include "MenuPanel.h"
#include "ModelFixture.h"
#include "Palette/Palette.h"
#include "Style/ElidedLabel.h"
#include "Style/PillButton.h"
#include "Style/PlainToolTip.h"
#include "Style/StateDot.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"
#include "Style/UpdateOfferButton.h"
#include "Tray/MenuBar/FlowCounts.h"
#include "Tray/MenuBar/MenuCheckButton.h"
#include "Tray/MenuBar/MenuCommands.h"
#include "Tray/MenuBar/MenuFriendList.h"
#include "Tray/MenuBar/MenuFriendRow.h"
#include "Tray/MenuBar/MenuSummary.h"
#include "Tray/MenuBar/WaitingOnlyMenuToggles.h"

namespace {

// The panel's ground, against which the corner pixels and the blended row tint are compared.
const QColor background(255, 251, 252);

// Works out the opaque colour seen when a translucent one lies on a ground, channel by channel.
// For example 0 at alpha 0.25 over 255 gives 191.25, rounded to 191.
QColor over(QColor colour, double alpha, const QColor& under) {
  const auto mix = [&](int top, int bottom) {
    return static_cast<int>(std::lround(top * alpha + bottom * (1 - alpha)));
  };
  return QColor(mix(colour.red(), under.red()), mix(colour.green(), under.green()),
                mix(colour.blue(), under.blue()));
}

std::vector<std::string> titles(const MenuFriendRow& row) {
  std::vector<std::string> out;
  for (const PillButton* button : row.quickButtons()) out.push_back(button->text().toStdString());
  return out;
}

// Visibility is asked relative to the given widget, so hidden labels drop out while the rest count
// even if the widget's window is not shown.
std::vector<std::string> labelTexts(const QWidget& widget) {
  std::vector<std::string> out;
  for (const QLabel* label : widget.findChildren<QLabel*>())
    if (label->isVisibleTo(&widget)) out.push_back(label->text().toStdString());
  return out;
}

const std::string waitingText = "이 명령을 실행해도 될까요?";

// One friend that waits, one that works and one that sleeps under remote control. The tests below
// rely on this order and on the ids, such as rows[2] being "c".
std::vector<Friend> threeFriends() {
  Friend asleep = menuFriend("c", "솜사탕 친구", CorvelState::asleep(), 13);
  asleep.remoteControl = true;
  return {
      menuFriend("a", "보리", CorvelState::needsAttention(AttentionKind::approval, waitingText), 0),
      menuFriend("b", "긴 이름을 가진 아주 바쁜 친구", CorvelState::working(), 4), asleep};
}

TEST(MenuBarContent, IsDrawnAt320OnItsOwnGroundWithChipsAndATintedWaitingRow) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(threeFriends(), {});
  MenuPanel menu(fixture);
  MenuBarContent& content = menu.content();
  const QImage image = menu.picture("menu-bar-panel");

  EXPECT_EQ(content.width(), 320);
  EXPECT_EQ(menu.panel.width(), 320);
  EXPECT_TRUE(closeTo(pointColour(image, 2, 2), background, 1));
  EXPECT_TRUE(closeTo(pointColour(image, 317, menu.panel.height() - 3), background, 1));

  // One chip per group with friends, each with its dot in the group's colour.
  const auto chips = content.summary()->chips()->findChildren<CountChip*>();
  ASSERT_EQ(chips.size(), 3);
  const std::vector<std::string> expected = {"확인 필요 1", "진행 중 1", "잠 1"};
  for (int i = 0; i < chips.size(); ++i) {
    EXPECT_EQ(labelTexts(*chips[i]), std::vector<std::string>{expected[i]});
    const StateDot* dot = chips[i]->findChild<StateDot*>();
    // The picture covers the whole panel, so widget positions are mapped to the panel first; the
    // added 0.5 aims at the middle of a pixel.
    const QPoint centre = dot->mapTo(&menu.panel, dot->rect().center());
    EXPECT_TRUE(closeTo(pointColour(image, centre.x() + 0.5, centre.y() + 0.5),
                        chips[i]->item().colour, 12))
        << expected[i];
  }

  // The waiting friend's row is tinted at its padding, the others are not.
  const auto& rows = content.friendList()->rows();
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_TRUE(rows[0]->tinted());
  EXPECT_FALSE(rows[1]->tinted());
  const QColor tint = over(Theme::attention(), 0.25, background);
  for (const MenuFriendRow* row : rows) {
    // Two in from the left edge lies in the row's padding, where no text or art covers the ground.
    const QPoint at = row->mapTo(&menu.panel, QPoint(2, row->height() / 2));
    EXPECT_TRUE(closeTo(pointColour(image, at.x(), at.y()), row->tinted() ? tint : background, 3))
        << row->id();
  }
  // The long name is cut with an ellipsis in the label's own text, while the tooltip and the
  // accessible name keep it whole.
  EXPECT_EQ(labelTexts(*rows[1]->button())[0], "긴 이름을 가진 아주 바쁜…");
  EXPECT_NE(rows[2]->button()->findChild<SymbolMark*>(), nullptr) << "remote control";
  EXPECT_EQ(rows[1]->button()->findChild<SymbolMark*>(), nullptr);
}

TEST(MenuBarContent, TheSevenChipsWrapInsideThePanel) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  // A friend in every state gives seven groups and so seven chips, too many for one line of 320.
  model.store().showSample(friendInEveryState(), {});
  MenuPanel menu(fixture);
  menu.picture("menu-bar-every-state");
  const auto chips = menu.content().summary()->chips()->findChildren<CountChip*>();
  ASSERT_EQ(chips.size(), 7);
  // Collects the distinct top edges, so its size is the number of lines the chips wrapped into.
  std::set<int> lines;
  for (const CountChip* chip : chips) {
    const QRect box(chip->mapTo(&menu.panel, QPoint()), chip->size());
    EXPECT_GE(box.left(), 12);
    EXPECT_LE(box.right(), 320 - 12);
    // Guards against a layout that keeps the chips inside by squeezing them instead of wrapping.
    EXPECT_EQ(box.size(), chip->sizeHint()) << "at its ideal size";
    lines.insert(box.top());
  }
  EXPECT_GE(lines.size(), 2U);
}

TEST(MenuBarContent, WithoutFriendsShowsTheTitleAloneAndTheFirstEmptyTextThatApplies) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  MenuPanel menu(fixture);
  MenuBarContent& content = menu.content();
  // Settles and then fetches the texts anew on each call, so that no check reads widgets from
  // before the last change.
  const auto empty = [&] {
    MenuPanel::settle();
    return labelTexts(*content.emptyTexts());
  };
  EXPECT_EQ(content.friendList(), nullptr);
  EXPECT_TRUE(content.summary()->chips()->isHidden());
  EXPECT_EQ(empty(), std::vector<std::string>{
                         "아직 친구가 없어요. Claude Code나 Codex 세션을 열면 독 위에 찾아와요."});

  // The empty texts have an order of precedence. Hidden sessions replace the general greeting, and
  // both kinds of session being switched off outranks the hidden count, which is still 3 at that
  // point.
  model.store().screenedCount.set(3);
  EXPECT_EQ(empty(), std::vector<std::string>{"보이는 세션에서 3개 숨김"});

  model.settings().setShowClaudeSessions(false);
  EXPECT_EQ(empty(), std::vector<std::string>{"보이는 세션에서 3개 숨김"}) << "Codex still shows";
  model.settings().setShowCodexSessions(false);
  EXPECT_EQ(empty(), std::vector<std::string>{"Claude나 Codex 중 하나를 켜면 세션이 보여요."});
  menu.picture("menu-bar-empty");

  auto* open = content.emptyTexts()->findChild<PillButton*>();
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text().toStdString(), "설정 열기");
  // Besides opening the window, the button chooses the sessions pane, where the switches named by
  // the text are.
  open->click();
  EXPECT_EQ(model.settingsPane(), SettingsPane::sessions);
  ASSERT_NE(fixture.appWindows().settings(), nullptr);
  EXPECT_TRUE(fixture.appWindows().settings()->isVisible());

  // Friends arriving take the texts' place.
  model.store().showSample({menuFriend("a", "보리", CorvelState::working())}, {});
  MenuPanel::settle();
  EXPECT_EQ(content.emptyTexts(), nullptr);
  ASSERT_NE(content.friendList(), nullptr);
}

TEST(MenuBarContent, TheListIsAtLeast44HighAndStopsAt380) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample({menuFriend("a", "보리", CorvelState::working())}, {});
  MenuPanel menu(fixture);
  QScrollArea* scroll = menu.content().listScroll();
  ASSERT_NE(scroll, nullptr);
  EXPECT_GE(scroll->height(), 44);
  // Between its limits the list is as high as its rows ask for; with a single row the lower limit
  // of 44 may take over.
  EXPECT_EQ(scroll->height(), std::max(44, menu.content().friendList()->sizeHint().height()));

  std::vector<Friend> forty;
  for (int i = 0; i < 40; ++i)
    forty.push_back(menuFriend("s" + std::to_string(i), "친구 " + std::to_string(i),
                               CorvelState::working(), i));
  model.store().showSample(forty, {});
  MenuPanel::settle();
  // Asked for again, not read through scroll, as the model has changed since that pointer was
  // taken.
  EXPECT_EQ(menu.content().listScroll()->height(), 380);
  EXPECT_EQ(menu.content().friendList()->rows().size(), 40U);
  EXPECT_GT(menu.content().listScroll()->verticalScrollBar()->maximum(), 0) << "it scrolls";
  menu.picture("menu-bar-forty");
}

TEST(MenuBarContent, QuickButtonsFollowTheState) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(threeFriends(), {});
  MenuPanel menu(fixture);
  const auto& rows = menu.content().friendList()->rows();
  ASSERT_EQ(rows.size(), 3U);
  // Every friend can be entered, but the button is prominent just for the one that waits; the
  // sleeping friend gets a second button that wakes it.
  EXPECT_EQ(titles(*rows[0]), std::vector<std::string>{"들어가기"});
  EXPECT_TRUE(rows[0]->quickButtons()[0]->prominent());
  EXPECT_EQ(titles(*rows[1]), std::vector<std::string>{"들어가기"});
  EXPECT_FALSE(rows[1]->quickButtons()[0]->prominent());
  EXPECT_EQ(titles(*rows[2]), (std::vector<std::string>{"들어가기", "깨우기"}));
  for (const PillButton* button : rows[2]->quickButtons()) {
    EXPECT_FALSE(button->prominent());
    EXPECT_EQ(button->metrics().fontSize, PillButton::mini.fontSize);
  }
  // The visible title is the action alone, so the accessible name adds whose button it is.
  EXPECT_EQ(rows[2]->quickButtons()[1]->accessibleName().toStdString(), "솜사탕 친구 깨우기");
  EXPECT_EQ(rows[1]->quickButtons()[0]->toolTip(),
            plainToolTip("긴 이름을 가진 아주 바쁜 친구 들어가기"));
  EXPECT_EQ(rows[1]->button()->toolTip(), plainToolTip("긴 이름을 가진 아주 바쁜 친구"));
  EXPECT_EQ(rows[0]->button()->accessibleName().toStdString(),
            "보리, " + StateDescription::status(threeFriends()[0], fixture.now, AppTheme::dessert));
}

TEST(MenuBarContent, QuickButtonsAreDisabledWhileTheFriendIsBeingWoken) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(threeFriends(), {});
  MenuPanel menu(fixture);
  const auto& rows = menu.content().friendList()->rows();
  // There is no settle between the change and the checks, so the existing buttons have to follow
  // the waking set at once. Friend "a" is not in the set and keeps its button enabled.
  model.store().waking.set({"c"});
  for (const PillButton* button : rows[2]->quickButtons()) EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(rows[0]->quickButtons()[0]->isEnabled());
  menu.picture("menu-bar-waking");
  model.store().waking.set({});
  for (const PillButton* button : rows[2]->quickButtons()) EXPECT_TRUE(button->isEnabled());
}

TEST(MenuBarContent, NamesFromOutsideShowLiterally) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  // A name with markup would turn bold in a QLabel left to detect its format, and tooltips detect
  // rich text as well. Both therefore need the plain form.
  model.store().showSample({menuFriend("a", "<b>굵게</b>", CorvelState::working())}, {});
  MenuPanel menu(fixture);
  const MenuFriendButton* button = menu.content().friendList()->rows()[0]->button();
  EXPECT_EQ(labelTexts(*button)[0], "<b>굵게</b>");
  for (const QLabel* label : button->findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(button->toolTip(), plainToolTip("<b>굵게</b>"));
}

// A Claude Code session that ended: entering it opens it in the terminal, which the test answers.
struct QuickActionFixture {
  QuickActionFixture() {
    // The members are already built when this body runs, so the store can be given the friend made
    // from bori.
    model().store().friends.set({shownFriend(bori, CorvelState::asleep())});
    // Revealing a friend opens the Corvel window; a bare label stands for it, so the tests can
    // check that it was made and is visible.
    actions.base.appWindows().makers.corvel = [](AppModel&) {
      return std::make_unique<QLabel>("corvel");
    };
  }
  AppModel& model() { return actions.model(); }

  // Declared before actions, whose initializer copies it into a list; members are initialized in
  // the order of declaration.
  const SessionEntry bori = {.id = "11111111-2222-4333-8444-555555555555",
                             .name = "보리",
                             .cwd = "/w",
                             .character = CharacterAssignment{},
                             .endedAt = Instant{1'699'999'000}};
  // The setting sends the entry through the terminal, where the reply is collected in
  // terminalReplies and waits until a test calls it.
  ActionsFixture actions{{bori}, nlohmann::json{{"openSessionsIn", "terminal"}}};
};

TEST(MenuBarContent, AFailedQuickActionRevealsTheFriendEvenAfterThePanelHasGone) {
  // The same failure is played with the panel still open and with the panel destroyed between the
  // click and the reply, so the reply must not depend on the panel.
  for (const bool closeFirst : {false, true}) {
    QuickActionFixture fixture;
    AppModel& model = fixture.model();
    auto menu = std::make_unique<MenuPanel>(fixture.actions.base);
    PillButton* enter = menu->content().friendList()->rows()[0]->quickButtons()[0];
    enter->click();
    fixture.actions.settle();
    ASSERT_EQ(fixture.actions.terminalReplies.size(), 1U);
    // Checked before the panel may go, because enter points to a button inside it and dangles
    // after the reset.
    EXPECT_FALSE(enter->isEnabled()) << "in flight";
    if (closeFirst) menu.reset();
    // A message stands for failure; the next test answers with an empty optional for success.
    fixture.actions.terminalReplies[0](std::optional<std::string>("터미널을 열지 못했어요"));
    fixture.actions.settle();
    EXPECT_EQ(model.selection(), fixture.bori.id) << closeFirst;
    EXPECT_EQ(model.heldSelection(), fixture.bori.id);
    ASSERT_NE(fixture.actions.base.appWindows().corvel(), nullptr);
    EXPECT_TRUE(fixture.actions.base.appWindows().corvel()->isVisible());
    if (!closeFirst) {
      // The button is looked up again, since the rows may have been rebuilt while the reply was
      // handled.
      EXPECT_TRUE(menu->content().friendList()->rows()[0]->quickButtons()[0]->isEnabled())
          << "no longer in flight";
    }
  }
}

TEST(MenuBarContent, ASuccessfulQuickActionLeavesTheSelectionAlone) {
  QuickActionFixture fixture;
  AppModel& model = fixture.model();
  MenuPanel menu(fixture.actions.base);
  menu.content().friendList()->rows()[0]->quickButtons()[0]->click();
  fixture.actions.settle();
  ASSERT_EQ(fixture.actions.terminalReplies.size(), 1U);
  fixture.actions.terminalReplies[0](std::nullopt);
  fixture.actions.settle();
  EXPECT_EQ(model.selection(), std::nullopt);
  // A null window shows that it was not even created, not just left hidden.
  EXPECT_EQ(fixture.actions.base.appWindows().corvel(), nullptr);
}

TEST(MenuBarContent, ARowClickRevealsAtOnce) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(threeFriends(), {});
  MenuPanel menu(fixture);
  MenuFriendButton* button = menu.content().friendList()->rows()[1]->button();
  // Clicks close to the top right corner, away from the labels, to show that the whole row reacts.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 3, 3));
  EXPECT_EQ(model.selection(), "b");
  // The selection is held as well as set, and both are in place without a settle in between.
  EXPECT_EQ(model.heldSelection(), "b");
  ASSERT_NE(fixture.appWindows().corvel(), nullptr);
  EXPECT_TRUE(fixture.appWindows().corvel()->isVisible());
}

TEST(MenuBarContent, TheStripCommandsFollowAndWriteTheSettings) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  AppSettings& settings = model.settings();
  MenuPanel menu(fixture);
  MenuBarContent& content = menu.content();
  // There is nothing to put back while the strip has neither an offset nor a screen of its own.
  EXPECT_TRUE(content.resetButton()->isHidden());
  settings.setStripOffset(Vector{40, 0});
  settings.setStripScreen("screen-2");
  EXPECT_FALSE(content.resetButton()->isHidden());
  EXPECT_EQ(content.resetButton()->text().toStdString(), "바탕화면 친구들 독 위로 돌려놓기");
  menu.picture("menu-bar-moved-strip");
  // Both settings have to be cleared, because either one by itself keeps the button visible, as
  // the screen does a few lines further down.
  content.resetButton()->click();
  EXPECT_EQ(settings.stripOffset(), std::nullopt);
  EXPECT_EQ(settings.stripScreen(), std::nullopt);
  EXPECT_TRUE(content.resetButton()->isHidden());
  settings.setStripScreen("screen-2");
  EXPECT_FALSE(content.resetButton()->isHidden()) << "a screen alone counts";

  EXPECT_EQ(content.foldButton()->text().toStdString(), "줄 접기");
  content.foldButton()->click();
  EXPECT_TRUE(settings.stripFolded());
  EXPECT_EQ(content.foldButton()->text().toStdString(), "줄 펼치기");
  // The label has to follow the setting and not the button's own clicks, or it would go stale
  // after a change from elsewhere.
  settings.setStripFolded(false);  // as the strip's own menu does
  EXPECT_EQ(content.foldButton()->text().toStdString(), "줄 접기");

  EXPECT_EQ(content.hideButton()->text().toStdString(), "줄 숨기기");
  content.hideButton()->click();
  EXPECT_TRUE(settings.stripHidden());
  EXPECT_EQ(model.toast(), std::nullopt) << "no toast";
  EXPECT_EQ(content.hideButton()->text().toStdString(), "줄 보이기");
  // The strip is already hidden when this runs; the label must still return to its first wording
  // once the setting is cleared.
  model.hideStrip();
  settings.setStripHidden(false);
  EXPECT_EQ(content.hideButton()->text().toStdString(), "줄 숨기기");

  EXPECT_EQ(content.pastFriendsButton()->text().toStdString(), "지난 친구들…");
  content.pastFriendsButton()->click();
  ASSERT_NE(fixture.appWindows().pastFriends(), nullptr);
  EXPECT_TRUE(fixture.appWindows().pastFriends()->isVisible());
}

TEST(MenuBarContent, TheWaitingOnlyCheckIsBoundToItsSetting) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  MenuPanel menu(fixture);
  MenuCheckButton* check = menu.content().waitingOnly()->check();
  EXPECT_EQ(check->text().toStdString(), "나를 기다리는 친구만");
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(check->mark()->name(), "square");
  EXPECT_EQ(check->accessibleDescription().toStdString(), "꺼짐");
  // Asks for what a screen reader gets: the role has to be a check box, and the checked state is
  // read again after the click.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(check);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::CheckBox);

  check->click();
  EXPECT_TRUE(model.settings().waitingOnlyStrip());
  EXPECT_EQ(check->mark()->name(), "checkmark.square.fill");
  EXPECT_EQ(check->accessibleDescription().toStdString(), "켜짐");
  EXPECT_TRUE(accessible->state().checked);
  menu.picture("menu-bar-waiting-only");

  // The binding runs both ways, so a change to the setting updates the check and its mark without
  // a click.
  model.settings().setWaitingOnlyStrip(false);
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(check->mark()->name(), "square");
}

TEST(MenuBarContent, TheCommandsRunFromTheirButtonsAndTheirShortcutsInTheOpenPanel) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  MenuPanel menu(fixture);
  // Shortcuts are delivered to the active window, so the key presses below need the panel to be
  // active first.
  ASSERT_TRUE(menu.waitActive());
  MenuCommands* commands = menu.content().commands();
  EXPECT_EQ(commands->openCorvelButton()->text().toStdString(), "코르벨 열기");
  EXPECT_TRUE(commands->openCorvelButton()->prominent());
  EXPECT_GE(commands->openCorvelButton()->width(),
            commands->openCorvelButton()->sizeHint().width());
  EXPECT_EQ(commands->settingsButton()->text().toStdString(), "설정");
  EXPECT_EQ(commands->quitButton()->text().toStdString(), "종료");

  // Sets a pane other than sessions, so that the check below can tell the remembered pane from one
  // the command picked itself.
  model.setSettingsPane(SettingsPane::alerts);
  QTest::keyClick(&menu.panel, Qt::Key_Comma, Qt::ControlModifier);
  ASSERT_NE(fixture.appWindows().settings(), nullptr);
  EXPECT_TRUE(fixture.appWindows().settings()->isVisible());
  EXPECT_EQ(model.settingsPane(), SettingsPane::alerts) << "the pane shown last";

  // The settings window has just been shown and may have taken the activation, without which the
  // next shortcut would not arrive.
  menu.panel.activateWindow();
  ASSERT_TRUE(menu.waitActive());
  QTest::keyClick(&menu.panel, Qt::Key_O, Qt::ControlModifier);
  ASSERT_NE(fixture.appWindows().corvel(), nullptr);
  EXPECT_TRUE(fixture.appWindows().corvel()->isVisible());

  // Shown again before it is activated, in case opening the Corvel window has put the panel away.
  menu.panel.show();
  menu.panel.activateWindow();
  ASSERT_TRUE(menu.waitActive());
  QTest::keyClick(&menu.panel, Qt::Key_Q, Qt::ControlModifier);
  // The panel counts requests to quit, so the shortcut and the button can be tested in turn
  // without ending the process.
  EXPECT_EQ(menu.quits, 1);
  commands->quitButton()->click();
  EXPECT_EQ(menu.quits, 2);
}

// The open panel with one friend working since the fixture's start, on the model's clock.
struct AgingFriendFixture {
  AgingFriendFixture() {
    // The friend's state begins at the fixture's present time, so its age starts at zero. This
    // must be set before showSample() takes the friend, and the panel is opened last.
    bori.stateSince = fixture.now;
    fixture.model().store().showSample({bori}, {});
    menu = std::make_unique<MenuPanel>(fixture);
  }

  // What the row shows now, read through its accessible name after pending rebuilds have run.
  std::string shownStatus() {
    MenuPanel::settle();
    return menu->content().friendList()->rows()[0]->button()->accessibleName().toStdString();
  }
  // What the row ought to show, worded from the fixture's current time; the dessert theme has to
  // match the one in use.
  std::string statusNow() const {
    return "보리, " + StateDescription::status(bori, fixture.now, AppTheme::dessert);
  }
  // Moves the wall clock, the executor's timers and the panel's own seconds by the same amount.
  // The wall clock goes first, so a timer that fires during advance() already reads the new time.
  void step(double seconds) {
    fixture.now = fixture.now + seconds;
    fixture.executor.advance(seconds);
    menu->panelSeconds += seconds;
  }

  ModelFixture fixture;
  Friend bori = menuFriend("a", "보리", CorvelState::working());
  // Declared last and so destroyed first, while the model that the panel reads still exists.
  std::unique_ptr<MenuPanel> menu;
};

TEST(MenuBarContent, TheAgesMoveOnEachMinuteWhileThePanelStaysShown) {
  AgingFriendFixture aging;
  std::string before = aging.shownStatus();
  EXPECT_EQ(before, aging.statusNow());
  for (int minute = 1; minute <= 3; ++minute) {
    aging.step(60);
    const std::string after = aging.shownStatus();
    EXPECT_EQ(after, aging.statusNow()) << minute;
    // Equality with statusNow() alone would also hold for a text that stands still, so each minute
    // has to change the wording too.
    EXPECT_NE(after, before) << minute;
    before = after;
  }
}

TEST(MenuBarContent, NoTimerRunsWhileThePanelIsHiddenAndShowingItAgainWordsTheAgesAnew) {
  AgingFriendFixture aging;
  const std::string opened = aging.shownStatus();
  // Other timers may be pending too, so the checks compare with this count instead of expecting an
  // exact number: one fewer while hidden, the same again once shown.
  const std::size_t whileShown = aging.fixture.executor.pendingTimers();
  aging.menu->toggle();
  ASSERT_FALSE(aging.menu->panel.isVisible());
  EXPECT_EQ(aging.fixture.executor.pendingTimers() + 1, whileShown);

  const MenuFriendList* hiddenList = aging.menu->content().friendList();
  // More than a minute, so a tick that still ran while hidden would have come due and rebuilt the
  // list.
  aging.step(93);
  EXPECT_EQ(aging.menu->content().friendList(), hiddenList) << "nothing rebuilt while hidden";

  aging.menu->toggle();
  ASSERT_TRUE(aging.menu->panel.isVisible());
  // The first reading after showing must be right already, without waiting for the next minute.
  EXPECT_EQ(aging.shownStatus(), aging.statusNow());
  EXPECT_NE(aging.shownStatus(), opened);
  EXPECT_EQ(aging.fixture.executor.pendingTimers(), whileShown) << "one tick again";
}

TEST(MenuBarContent, ShowsNoUpdateOfferWhileTheCheckerHasNone) {
  ModelFixture fixture;
  MenuPanel menu(fixture);
  EXPECT_EQ(menu.content().updateOffer(), nullptr);
}

// The ink of the offer's title inside its rectangle, in device pixels.
int inkPixels(const QImage& image, const QRect& rect) {
  int ink = 0;
  // The bounds are inclusive, since QRect's bottom() and right() name the last row and column
  // inside it.
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      ink += closeTo(pointColour(image, x, y), Theme::ink(), 40) ? 1 : 0;
  return ink;
}

TEST(MenuBarContent, TheOfferComesWithTheCheckThatFoundItAndGoesWithTheSetting) {
  ModelFixture fixture;
  fixture.updateSite = UpdateSite{"http", "127.0.0.1", 8080};
  // The reply has to be queued before checkNow() asks for it. Its version and address are what the
  // title and the click are compared with.
  fixture.updateFetcher->answers.push_back(FakeUpdateFetcher::answer(
      R"({"version":"v99.0","url":"http://127.0.0.1:8080/download","notes":{"ko":"더 빨라졌어요"}})"));
  MenuPanel menu(fixture);
  const int before = menu.panel.height();
  ASSERT_EQ(menu.content().updateOffer(), nullptr);

  fixture.model().updates().checkNow();
  // The check's work waits on the executor, so it is run to its end before the panel settles and
  // the offer is looked up.
  fixture.executor.drain();
  MenuPanel::settle();
  UpdateOfferButton* offer = menu.content().updateOffer();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->title()->text().toStdString(), "새 버전이 나왔어요 · v99.0");
  const QImage image = menu.picture("menu-bar-panel-update-offer");
  const QRect title(offer->title()->mapTo(&menu.panel, QPoint(0, 0)), offer->title()->size());
  // A title laid out past the panel's edge would have its text set and still not be seen, so both
  // its place and its ink are checked.
  EXPECT_TRUE(menu.panel.rect().contains(title));
  EXPECT_GT(inkPixels(image, title), 20) << "the title is drawn";
  EXPECT_GT(menu.panel.height(), before);

  offer->click();
  EXPECT_EQ(fixture.workspace->openedByDefault,
            std::vector<std::string>{"http://127.0.0.1:8080/download"});

  // Switching the checks off withdraws an offer that was already found, without another check.
  fixture.model().settings().setCheckForUpdates(false);
  MenuPanel::settle();
  EXPECT_EQ(menu.content().updateOffer(), nullptr);
}

}  // namespace

namespace {

TEST(MenuBarContent, AStatusShortOfRoomEndsInAnEllipsisBeforeTheRemoteMark) {
  Friend waiting =
      menuFriend("a", "보리", CorvelState::needsAttention(AttentionKind::approval, waitingText));
  waiting.remoteControl = true;
  MenuFriendButton button(waiting, Instant{1'700'000'000}, ArtEnvironment{});
  const ElidedLabel* status = button.findChild<ElidedLabel*>();
  const SymbolMark* mark = button.findChild<SymbolMark*>();
  ASSERT_NE(status, nullptr);
  ASSERT_NE(mark, nullptr);

  // At its preferred size the text is shown whole, which gives the baseline for the narrower case.
  button.resize(button.sizeHint());
  button.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(status->shown(), status->text()) << "whole with room";

  const int full = status->width();
  // Taking 40 off the preferred width has to come out of the status, which gives way so that the
  // mark is not overlapped. The events processed next let the layout take effect before it is
  // measured.
  button.resize(button.sizeHint().width() - 40, button.sizeHint().height());
  QCoreApplication::processEvents();
  EXPECT_LT(status->width(), full);
  EXPECT_TRUE(status->shown().endsWith(QStringLiteral("…"))) << status->shown().toStdString();
  EXPECT_LE(status->geometry().right(), mark->geometry().left());
}

}  // namespace
