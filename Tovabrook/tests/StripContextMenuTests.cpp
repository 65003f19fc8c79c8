/*
 * Tests the strip's context menu on three levels: the entries built for a target, what performing
 * an entry does to the model, and the way from a mouse press to a stored setting. The building
 * tests derive a target's flags from stored JSON and compare the finished menu's titles and check
 * marks. Triggering an entry only queues its work, so the event loop must run before the outcome
 * shows, while perform changes the settings at once. The controller tests open a real popup whose
 * call returns after it closes, so a timer set beforehand reads, triggers and closes it.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QActionGroup>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "Art/ActionMenuItem.h"
#include "PromptWindows/RenameView.h"
#include "SmallWindowsClosed.h"
#include "Strip/Controller/StripContextMenu.h"
#include "StripControllerFixture.h"
#include "WidgetPictures.h"

namespace {

using Menu = StripContextMenu::Target;
using Items = std::vector<std::string>;

// Each entry's title as the menu shows it, "—" for a separator, "✓" before a checked one.
Items entriesOf(const QMenu& menu) {
  Items entries;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      entries.push_back("—");
      continue;
    }
    entries.push_back((action->isChecked() ? "✓" : "") + action->text().toStdString());
  }
  return entries;
}

// The title must match whole, since "줄" is also the start of "줄 접기". Null means either no such
// title or an entry that carries no submenu.
const QMenu* submenu(const QMenu& menu, const std::string& title) {
  for (const QAction* action : menu.actions())
    if (action->text().toStdString() == title) return action->menu();
  return nullptr;
}

// Looks at one level only; an entry inside a submenu is found by passing that submenu as the menu.
// Null when no title matches.
QAction* entry(const QMenu& menu, const std::string& title) {
  for (QAction* action : menu.actions())
    if (action->text().toStdString() == title) return action;
  return nullptr;
}

// Settings made from the given JSON, plus a record of what the built menus report. The menu's
// callback holds `this`, so the fixture has to outlive its menus and the choices they have queued.
struct MenuFixture {
  explicit MenuFixture(nlohmann::json stored = nlohmann::json::object()) : models(stored) {}

  AppSettings& settings() { return models.model().settings(); }
  std::unique_ptr<QMenu> menuFor(const StripTarget& under) {
    return StripContextMenu::build(Menu::of(under, settings()), settings(), &context,
                                   [this](OverlayMenuItem item) { chosen.push_back(item); });
  }

  ModelFixture models;
  QObject context;
  std::vector<OverlayMenuItem> chosen;
};

TEST(StripContextMenu, TheTargetsFlagsComeFromItsIdAndTheStoredPlace) {
  MenuFixture fixture;
  const Menu friendTarget = Menu::of(StripTarget::ofFriend("a"), fixture.settings());
  EXPECT_TRUE(friendTarget.onFriend);
  EXPECT_FALSE(friendTarget.folded);
  EXPECT_FALSE(friendTarget.moved);
  // Neither control is a friend or a folded strip, so both flags stay false. The kind is printed
  // to tell which of the two failed.
  for (const StripTarget& control : {StripTarget::hint(), StripTarget::foldButton()}) {
    const Menu target = Menu::of(control, fixture.settings());
    EXPECT_FALSE(target.onFriend) << static_cast<int>(control.kind());
    EXPECT_FALSE(target.folded) << static_cast<int>(control.kind());
  }
  // Nothing about folding is stored here, so the folded flag comes from the target being the
  // badge.
  const Menu badge = Menu::of(StripTarget::badge(), fixture.settings());
  EXPECT_FALSE(badge.onFriend);
  EXPECT_TRUE(badge.folded);

  // The screen and the offset are stored apart, and either one alone is enough to count the strip
  // as moved.
  MenuFixture onAnotherScreen(nlohmann::json{{"stripScreen", "HDMI-2"}});
  EXPECT_TRUE(Menu::of(StripTarget::ofFriend("a"), onAnotherScreen.settings()).moved);
  MenuFixture dragged(nlohmann::json{{"stripOffset", {-120, 0}}});
  EXPECT_TRUE(Menu::of(StripTarget::ofFriend("a"), dragged.settings()).moved);
}

TEST(StripContextMenu, OnAFriendTheMenuListsItsActionsThenTheStripsWithTheirChecks) {
  MenuFixture fixture(nlohmann::json{{"showStripNames", true}});
  const auto menu = fixture.menuFor(StripTarget::ofFriend("a"));
  EXPECT_EQ(entriesOf(*menu), (Items{"들어가기",
                                     "코르벨에서 보기",
                                     "—",
                                     "줄에서 빼기",
                                     "이름 바꾸기…",
                                     "보내 주기…",
                                     "—",
                                     "코르벨 열기",
                                     "지난 친구들…",
                                     "친구 모습 뜻…",
                                     "설정…",
                                     "—",
                                     "줄 접기",
                                     "줄 숨기기",
                                     "✓이름 보이기",
                                     "나를 기다리는 친구만",
                                     "방향",
                                     "줄",
                                     "크기",
                                     "—",
                                     "토바브룩 종료"}));
  // Separators and the entries that open submenus are left out of the class check, as they carry
  // no choice of their own. For the rest, qobject_cast answers null unless the action really is an
  // ActionMenuItem.
  for (const QAction* action : menu->actions()) {
    EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    if (!action->isSeparator() && !action->menu()) {
      EXPECT_NE(qobject_cast<const ActionMenuItem*>(action), nullptr);
    }
  }
}

TEST(StripContextMenu, TheBadgeHasTheShortMenuAndTheControlsTheGeneralOne) {
  // The stored offset makes the strip a moved one, which adds "독 위로 돌려놓기" to the general menu. The
  // badge's short menu leaves that entry out even so. No name setting is stored, so the checked
  // "이름 보이기" is the default.
  MenuFixture fixture(nlohmann::json{{"stripOffset", {-120, 0}}});
  EXPECT_EQ(entriesOf(*fixture.menuFor(StripTarget::badge())),
            (Items{"줄 펼치기", "줄 숨기기", "—", "코르벨 열기", "지난 친구들…", "친구 모습 뜻…",
                   "설정…", "—", "토바브룩 종료"}));
  const Items general{"코르벨 열기",
                      "지난 친구들…",
                      "친구 모습 뜻…",
                      "설정…",
                      "—",
                      "줄 접기",
                      "줄 숨기기",
                      "✓이름 보이기",
                      "나를 기다리는 친구만",
                      "방향",
                      "줄",
                      "크기",
                      "독 위로 돌려놓기",
                      "—",
                      "토바브룩 종료"};
  EXPECT_EQ(entriesOf(*fixture.menuFor(StripTarget::hint())), general);
  EXPECT_EQ(entriesOf(*fixture.menuFor(StripTarget::foldButton())), general);
}

TEST(StripContextMenu, ThePlainLookUsesItsOwnWordsAndChecksWaitingOnly) {
  MenuFixture fixture(nlohmann::json{{"theme", "serious"}, {"waitingOnlyStrip", true}});
  // The positions count separators and are those of the friend's menu in the default look: 0
  // enters, 5 follows the rename entry and 15 is the waiting-only toggle. Adding an entry above
  // any of them shifts these numbers.
  const Items entries = entriesOf(*fixture.menuFor(StripTarget::ofFriend("a")));
  EXPECT_EQ(entries.at(0), "열기");
  EXPECT_EQ(entries.at(5), "목록에서 빼기…");
  EXPECT_EQ(entries.at(15), "✓나를 기다리는 세션만");
}

TEST(StripContextMenu, TheSubmenusListEveryCaseWithTheCurrentOneChecked) {
  // Rows and size are stored with values other than their defaults, while the direction is left
  // out, so "가로" is checked without a stored value.
  MenuFixture fixture(nlohmann::json{{"stripRows", "two"}, {"stripSize", "large"}});
  const auto menu = fixture.menuFor(StripTarget::ofFriend("a"));
  ASSERT_NE(submenu(*menu, "방향"), nullptr);
  EXPECT_EQ(entriesOf(*submenu(*menu, "방향")), (Items{"✓가로", "세로"}));
  EXPECT_EQ(entriesOf(*submenu(*menu, "줄")), (Items{"한 줄", "✓두 줄", "여러 줄"}));
  EXPECT_EQ(entriesOf(*submenu(*menu, "크기")), (Items{"작게", "보통", "✓크게"}));

  MenuFixture stored(nlohmann::json{{"stripDirection", "vertical"}});
  // The temporary menu lives until the end of the full expression, which keeps the submenu pointer
  // usable while its titles are copied out.
  EXPECT_EQ(entriesOf(*submenu(*stored.menuFor(StripTarget::ofFriend("a")), "방향")),
            (Items{"가로", "✓세로"}));
}

TEST(StripContextMenu, TheSubmenusAreOneOfSeveralAndTheTogglesPlainChecks) {
  MenuFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
  const auto menu = fixture.menuFor(StripTarget::ofFriend("a"));
  for (const std::string title : {"방향", "줄", "크기"}) {
    for (const QAction* action : submenu(*menu, title)->actions()) {
      EXPECT_TRUE(action->isCheckable()) << title;
      ASSERT_NE(action->actionGroup(), nullptr) << title;
      EXPECT_TRUE(action->actionGroup()->isExclusive()) << title;
      // A group as large as its submenu leaves no entry outside it, so checking one entry unchecks
      // the others.
      EXPECT_EQ(action->actionGroup()->actions().size(), submenu(*menu, title)->actions().size());
    }
  }
  // Both toggles are checked at the same time, one by default and one by the stored value. In a
  // shared exclusive group, checking one would clear the other.
  for (const std::string title : {"이름 보이기", "나를 기다리는 친구만"}) {
    const QAction* toggle = entry(*menu, title);
    ASSERT_NE(toggle, nullptr) << title;
    EXPECT_TRUE(toggle->isCheckable()) << title;
    EXPECT_TRUE(toggle->isChecked()) << title;
    EXPECT_EQ(toggle->actionGroup(), nullptr) << title;
  }
}

TEST(StripContextMenu, WithNoStoredDirectionALeftDockChecksVertical) {
  MenuFixture fixture;
  // Replaced before the menu is built, because the check mark is settled during building. With no
  // stored direction, the Dock's side decides.
  fixture.models.dockDirection = [] { return StripDirection::vertical; };
  EXPECT_EQ(entriesOf(*submenu(*fixture.menuFor(StripTarget::ofFriend("a")), "방향")),
            (Items{"가로", "✓세로"}));
}

// The choice runs after the menu has gone, in a later turn of the loop, and a direction equal
// to the derived one is still stored.
TEST(StripContextMenu, ChoicesRunLaterAndASubmenuWritesItsValue) {
  MenuFixture fixture;
  const auto menu = fixture.menuFor(StripTarget::ofFriend("a"));
  entry(*menu, "들어가기")->trigger();
  entry(*submenu(*menu, "방향"), "가로")->trigger();
  entry(*submenu(*menu, "크기"), "작게")->trigger();
  // The triggers have returned, yet neither the callback nor the settings have seen a choice; the
  // optional direction is still empty.
  EXPECT_TRUE(fixture.chosen.empty());
  EXPECT_FALSE(fixture.settings().stripDirection());
  QCoreApplication::processEvents();
  // Three entries were triggered but one is reported: submenu choices write their value straight
  // to the settings and pass the callback by.
  EXPECT_EQ(fixture.chosen, std::vector<OverlayMenuItem>{OverlayMenuItem::enter});
  EXPECT_EQ(fixture.settings().stripDirection(), StripDirection::horizontal);
  EXPECT_EQ(fixture.settings().stripSize(), StripSize::small);
}

TEST(StripContextMenu, AChoiceWhoseContextIsGoneDoesNothing) {
  MenuFixture fixture;
  // menuFor would tie the menu to the fixture's own context, which lives as long as the test. This
  // one can be destroyed at a chosen moment.
  auto context = std::make_unique<QObject>();
  const auto menu = StripContextMenu::build(
      Menu::of(StripTarget::ofFriend("a"), fixture.settings()), fixture.settings(), context.get(),
      [&](OverlayMenuItem item) { fixture.chosen.push_back(item); });
  entry(*menu, "줄 접기")->trigger();
  entry(*submenu(*menu, "줄"), "여러 줄")->trigger();
  // The order matters: both choices are queued while the context is alive, and it goes before the
  // loop delivers them. The row choice differs from the default of one, so a write that slipped
  // through would show.
  context.reset();
  QCoreApplication::processEvents();
  EXPECT_TRUE(fixture.chosen.empty());
  EXPECT_EQ(fixture.settings().stripRows(), StripRows::one);
}

TEST(StripContextMenu, AnAmpersandInATitleIsShownAsItself) {
  // Qt reads a single ampersand in an action's text as a mnemonic mark and shows a doubled one as
  // itself. literal doubles each ampersand without asking whether it was doubled already, so the
  // two in "a&&b" become four; passing a title through it twice would show extra ones.
  ActionMenuItem item("Names & Tags", {}, [] {});
  EXPECT_EQ(item.text(), "Names && Tags");
  EXPECT_EQ(ActionMenuItem::literal("a&&b"), "a&&&&b");
}

TEST(StripContextMenu, PerformingTheStripsSettingsInvertsAndResets) {
  MenuFixture fixture(nlohmann::json{
      {"waitingOnlyStrip", true}, {"stripOffset", {-120, 0}}, {"stripScreen", "HDMI-2"}});
  AppModel& model = fixture.models.model();
  int folds = 0, unfolds = 0;
  // The first step folds and the second unfolds. The counters show that perform hands these two
  // items to its caller's steps.
  const StripContextMenu::StripSteps steps{[&] { ++folds; }, [&] { ++unfolds; }};
  StripContextMenu::perform(OverlayMenuItem::toggleWaitingOnly, "a", model, steps);
  EXPECT_FALSE(fixture.settings().waitingOnlyStrip());
  // Names are shown when nothing is stored, so inverting gives false even though the JSON above
  // does not mention them.
  StripContextMenu::perform(OverlayMenuItem::toggleNames, "a", model, steps);
  EXPECT_FALSE(fixture.settings().showStripNames());
  StripContextMenu::perform(OverlayMenuItem::resetStrip, "a", model, steps);
  EXPECT_FALSE(fixture.settings().stripOffset());
  EXPECT_FALSE(fixture.settings().stripScreen());
  StripContextMenu::perform(OverlayMenuItem::fold, "a", model, steps);
  StripContextMenu::perform(OverlayMenuItem::unfold, "a", model, steps);
  EXPECT_EQ(folds, 1);
  EXPECT_EQ(unfolds, 1);
  // The submenu headings and the separator are menu items too, so perform must accept them; the
  // sum stays at the two calls made above.
  for (const OverlayMenuItem inert : {OverlayMenuItem::direction, OverlayMenuItem::rows,
                                      OverlayMenuItem::size, OverlayMenuItem::separator})
    StripContextMenu::perform(inert, "a", model, steps);
  EXPECT_EQ(folds + unfolds, 2);

  StripContextMenu::perform(OverlayMenuItem::hide, "a", model, steps);
  EXPECT_TRUE(fixture.settings().stripHidden());
  ASSERT_TRUE(model.toast());
  EXPECT_EQ(model.toast()->kind, ToastKind::stripHidden);
}

TEST(StripContextMenu, ShowInCorvelSelectsHoldsAndOpensTheWindow) {
  MenuFixture fixture;
  AppModel& model = fixture.models.model();
  // A bare window stands in for the real one, so the test covers the opening without building the
  // window's contents. It has to be set before perform asks for the window.
  fixture.models.appWindows().makers.corvel = [](AppModel&) {
    return std::make_unique<QMainWindow>();
  };
  StripContextMenu::perform(OverlayMenuItem::showInCorvel, "a", model, {});
  EXPECT_EQ(model.selection(), "a");
  EXPECT_EQ(model.heldSelection(), "a");
  // The friend becomes the held selection while holding() itself stays false; the two are separate
  // states.
  EXPECT_FALSE(model.holding());
  ASSERT_NE(fixture.models.appWindows().corvel(), nullptr);
  EXPECT_TRUE(fixture.models.appWindows().corvel()->isVisible());
  fixture.models.appWindows().corvel()->close();
}

TEST(StripContextMenu, RenameOpensTheFriendsRenameWindow) {
  MenuFixture fixture;
  // Declared after the fixture and therefore destroyed before it, while the model still exists.
  SmallWindowsClosed cleanup;
  AppModel& model = fixture.models.model();
  // The friend has to be in the store first, as the rename field is filled with the name found
  // under the id.
  model.store().showSample({Friend{.id = "a", .name = "보리"}}, {});
  StripContextMenu::perform(OverlayMenuItem::rename, "a", model, {});
  ASSERT_EQ(Prompts::open().size(), 1U);
  auto* view = Prompts::open()[0].window->findChild<RenameView*>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->field()->text().toStdString(), "보리");
}

TEST(StripContextMenu, QuitGoesThroughTheApplicationsNormalQuit) {
  MenuFixture fixture;
  int quits = 0;
  // The application object outlives this test and the slot refers to a local counter, so the
  // connection is cut by hand before the counter goes.
  const auto token = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&quits] { ++quits; });
  // quit() asks the running loop to end; a loop of our own hears it.
  QTimer::singleShot(0, [&] {
    StripContextMenu::perform(OverlayMenuItem::quit, "a", fixture.models.model(), {});
  });
  // A fallback that keeps a missing quit from hanging the run. It ends the loop with 1 where quit
  // gives 0, and that return value tells the two apart, since aboutToQuit is sent either way.
  QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  QObject::disconnect(token);
  EXPECT_EQ(quits, 1);
}

// The controller's side: a menu only over a target, shown at the cursor, its choice acting on
// the strip's settings once it has closed.
TEST(StripContextMenu, ARightClickOnEmptyStripShowsNoMenuAndOnAFriendChoosesAnEntry) {
  // The stored offset is what puts "독 위로 돌려놓기" into the menu, and clearing it is the visible
  // effect of choosing that entry.
  StripControllerFixture fixture(nlohmann::json{{"stripOffset", {-120, 0}}});
  fixture.setFriends({"a", "b", "c"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  const Rect cell = strip.placement().cells.at(0);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  // The event carries no position, so the target is looked up from the point passed beside it.
  // Forty to the left of the first cell there is none.
  EXPECT_FALSE(strip.showMenu(&press, {cell.minX() - 40, cell.midY()}));

  std::vector<std::string> shown;
  QImage picture;
  // Set before the menu opens, because showMenu keeps control until the menu closes and only its
  // own loop can run this. Without a popup it returns early, `shown` stays empty and the assertion
  // below fails.
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    shown = entriesOf(*menu);
    useLightLook();
    picture = menu->grab().toImage();
    // Triggering comes before closing, and close is what lets showMenu return.
    entry(*menu, "독 위로 돌려놓기")->trigger();
    menu->close();
  });
  fixture.moveTo({cell.midX(), cell.midY()});
  EXPECT_TRUE(strip.showMenu(&press, {cell.midX(), cell.midY()}));
  ASSERT_FALSE(shown.empty()) << "a menu was open";
  EXPECT_EQ(shown.front(), "들어가기");
  // Third from the end, ahead of the last separator and the quit entry.
  EXPECT_EQ(shown.at(shown.size() - 3), "독 위로 돌려놓기");
  EXPECT_TRUE(fixture.model().settings().stripOffset()) << "not inside the menu";
  QCoreApplication::processEvents();
  EXPECT_FALSE(fixture.model().settings().stripOffset());
  ASSERT_FALSE(picture.isNull());
  keepWidgetPicture(picture, "strip-context-menu");
}

// Through the panel's presses: Ctrl with the left button is the right button.
TEST(StripContextMenu, ACtrlClickOnAFriendOpensItsMenuAndLeavesNoPressBehind) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  const Rect cell = strip.placement().cells.at(1);
  const Point at{cell.midX(), cell.midY()};
  Items shown;
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    shown = entriesOf(*menu);
    menu->close();
  });
  // Returns once the timer has closed the menu, so `shown` is already filled on the next line.
  EXPECT_TRUE(fixture.press(at, 1, Qt::LeftButton, Qt::ControlModifier));
  ASSERT_FALSE(shown.empty()) << "a menu was open";
  EXPECT_EQ(shown.front(), "들어가기");
  // The button comes up after the menu has closed. Had the press been kept, this release would
  // complete a click and enter the friend.
  fixture.release(at);
  EXPECT_TRUE(fixture.model().inFlight().empty()) << "the menu's click enters nothing";
  // A plain click at the same point does enter "b", the friend of cell 1, so the empty result
  // above is not due to a strip that ignores clicks.
  fixture.click(at);
  EXPECT_EQ(fixture.model().inFlight(), std::set<std::string>{"b"});
}

// A strip dropped at home on a display of its own stores that display alone; putting it back
// clears only the screen, and the strip still goes.
TEST(StripContextMenu, PuttingBackAStripThatLivesOnAnotherDisplayAtHomeMovesItToTheDock) {
  StripControllerFixture fixture(nlohmann::json{{"stripScreen", "HDMI-2"}});
  fixture.setFriends({"a"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  // Asserted first, so that the later move to the primary screen is a real change of place.
  ASSERT_EQ(strip.placement().screenFrame, StripControllerFixture::sideDock.frame);
  StripContextMenu::perform(OverlayMenuItem::resetStrip, "a", fixture.model(), {});
  // The setting is cleared at once, but the placement follows in later turns of the loop.
  StripControllerFixture::settle();
  EXPECT_EQ(fixture.model().settings().stripScreen(), std::nullopt);
  EXPECT_EQ(strip.placement().screenFrame, StripFixture::bottomDock.frame);
}

}  // namespace
