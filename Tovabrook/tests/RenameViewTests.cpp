/*
 * Opens the rename window on a model built for the test, drives it with clicks, key presses and
 * pastes, and checks what becomes of the friend's name. Renaming sets up the registry, theme and
 * shown friends, then hands out the newest window's content through open. A save is judged
 * afterwards from the store, by shownName for the name on show and by custom for whether it is the
 * user's own. Further tests cover the sixty-character limit, two windows open for one friend, and
 * the layout in both themes.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "Graphemes.h"
#include "ModelFixture.h"
#include "ModelRegistry.h"
#include "PromptWindows/RenameView.h"
#include "PromptWindows/WindowPrompts.h"
#include "Prompts/SmallWindow.h"
#include "SmallWindowsClosed.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "WidgetPictures.h"

namespace {

std::string text(const QLabel* label) { return label->text().toStdString(); }
std::string text(const QAbstractButton* button) { return button->text().toStdString(); }

// Joins the piece to itself the given number of times, so the limit tests can state lengths in
// characters; a count of zero gives an empty string.
std::string repeated(const std::string& piece, int times) {
  std::string made;
  for (int i = 0; i < times; ++i) made += piece;
  return made;
}

// A model whose registry holds the sessions, shown as current friends by their names.
struct Renaming {
  // The same entries go to the registry and to the store's list of current friends, so a name
  // taken back later can be found again in the registry. The past list is left empty.
  explicit Renaming(const std::vector<SessionEntry>& entries, AppTheme theme = AppTheme::dessert) {
    writeRegistry(models, entries);
    models.model().settings().setTheme(theme);
    std::vector<Friend> shown;
    for (const SessionEntry& entry : entries)
      shown.push_back(Friend{.id = entry.id, .name = entry.displayName(), .cwd = entry.cwd});
    models.model().store().showSample(shown, {});
  }

  // The newest rename window's content, none when the last call opened nothing.
  RenameView* open(const std::string& id) {
    // showRename returns nothing that is used here, so a new window is recognised by the count of
    // open prompts going up. Without the count, a call that opens nothing would hand back an older
    // window still open at the back of the list.
    const std::size_t before = Prompts::open().size();
    Prompts::showRename(models.model(), id);
    if (Prompts::open().size() == before) return nullptr;
    return Prompts::open().back().window->findChild<RenameView*>();
  }

  // Runs the executor's waiting work first, because a saved name may reach the friends list only
  // through it. An id that is not among the current friends gives an empty string.
  std::string shownName(const std::string& id) {
    models.executor.drain();
    const Friend* found = findFriend(models.model().store().friends.value(), id);
    return found ? found->name : "";
  }
  // Asks the store directly, without draining the executor as shownName does, so it sees the state
  // right after the click.
  bool custom(const std::string& id) { return models.model().store().hasCustomName(id); }

  ModelFixture models;
  // Declared after models and therefore destroyed before it, so the model still exists while this
  // is torn down.
  SmallWindowsClosed cleanup;
};

// Builds an ended session at a fixed moment. Without a customName the friend has just its session
// name; with one, the user's own name is laid over it, which is what the revert button can take
// back.
SessionEntry session(const std::string& id, const std::string& name,
                     std::optional<std::string> customName = std::nullopt) {
  SessionEntry entry = endedSession(id, name, Instant(1'700'000'000));
  entry.customName = std::move(customName);
  return entry;
}

TEST(RenameView, AnIdOfNoFriendOpensNothing) {
  Renaming renaming({session("a", "보리")});
  // The widget count catches a window that was built but never listed among the prompts, which the
  // check on Prompts::open alone would miss.
  const auto windows = QApplication::topLevelWidgets().size();
  EXPECT_EQ(renaming.open("nobody"), nullptr);
  EXPECT_TRUE(Prompts::open().empty());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

TEST(RenameView, OpensInTheLookOfTheMomentAndKeepsIt) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    SCOPED_TRACE(toString(theme));
    // Each theme gets a model of its own, so the theme change at the end of one round cannot reach
    // the next.
    Renaming renaming({session("a", "보리")}, theme);
    RenameView* view = renaming.open("a");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->window()->windowTitle().toStdString(), "이름 바꾸기");
    const std::string heading = theme == AppTheme::dessert ? "코르벨에서 부를 이름을 정해 주세요."
                                                           : "보드에 보일 이름을 정해 주세요.";
    EXPECT_EQ(text(view->heading()), heading);
    EXPECT_EQ(view->heading()->font(), themeFont(theme, 13, ArtFonts::Weight::semibold));
    EXPECT_EQ(view->field()->text().toStdString(), "보리");
    // Keyboard focus settles only once the window is active, so this wait has to come before the
    // focusWidget check.
    EXPECT_TRUE(QTest::qWaitForWindowActive(view->window()));
    EXPECT_EQ(QApplication::focusWidget(), view->field()) << "ready for typing";
    EXPECT_EQ(view->field()->placeholderText().toStdString(), "이름");
    EXPECT_EQ(text(view->hint()), "비워 두면 원래 이름으로 돌아가요.");
    // The hint's font is compared with a text style that takes no theme, unlike the heading's font
    // above, so it is the same in both rounds.
    EXPECT_EQ(view->hint()->font(), textStyleFont(TextStyle::caption));
    EXPECT_EQ(view->hint()->palette().color(QPalette::WindowText), secondaryForeground());
    EXPECT_EQ(text(view->revertButton()), "원래 이름으로");
    EXPECT_FALSE(view->revertButton()->isEnabled()) << "no name of the user's own to take back";
    EXPECT_EQ(text(view->cancelButton()), "취소");
    EXPECT_EQ(text(view->saveButton()), "저장");
    // A later change of the look leaves the open window as it was.
    const AppTheme other = theme == AppTheme::dessert ? AppTheme::serious : AppTheme::dessert;
    renaming.models.model().settings().setTheme(other);
    EXPECT_EQ(view->theme(), theme);
    EXPECT_EQ(text(view->heading()), heading);
  }
}

TEST(RenameView, OpensForAPastFriendToo) {
  Renaming renaming({});
  // Puts the friend in the second list, the past friends, with the registry left empty; opening
  // must therefore not depend on the id being among the current friends.
  renaming.models.model().store().showSample({Friend{.id = "now", .name = "지금"}},
                                             {Friend{.id = "past", .name = "예전 친구"}});
  RenameView* view = renaming.open("past");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->field()->text().toStdString(), "예전 친구");
}

TEST(RenameView, SavingWithoutAnEditChangesNothing) {
  // One friend has only a session name and the other a name of the user's own, so an untouched
  // save is tried from both starting points.
  Renaming renaming({session("plain", "보리"), session("own", "콩", "내 콩이")});
  // The field already holds the shown name here. If saving stored it regardless, the friend would
  // count as renamed and stop following its session name.
  renaming.open("plain")->saveButton()->click();
  EXPECT_FALSE(renaming.custom("plain")) << "the shown name does not become one of the user's own";
  RenameView* own = renaming.open("own");
  EXPECT_TRUE(own->revertButton()->isEnabled());
  EXPECT_EQ(own->field()->text().toStdString(), "내 콩이");
  own->saveButton()->click();
  EXPECT_TRUE(renaming.custom("own"));
  EXPECT_EQ(renaming.shownName("own"), "내 콩이");
  EXPECT_TRUE(Prompts::open().empty()) << "each closed with its answer";
}

// Friend a is emptied and saved, friend b is reverted by the button, and both must end in the same
// state: no custom name, and the session name on show again.
TEST(RenameView, ClearingAndSavingTakesTheNameBackAsRevertDoes) {
  Renaming renaming({session("a", "보리", "내 보리"), session("b", "콩", "내 콩")});
  RenameView* cleared = renaming.open("a");
  // Ctrl+A and then Backspace go through the field's own key handling, as a user's edit would.
  QTest::keyClick(cleared->field(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(cleared->field(), Qt::Key_Backspace);
  EXPECT_TRUE(cleared->field()->text().isEmpty());
  cleared->saveButton()->click();
  renaming.open("b")->revertButton()->click();
  for (const std::string id : {"a", "b"}) {
    EXPECT_FALSE(renaming.custom(id)) << id;
  }
  EXPECT_EQ(renaming.shownName("a"), "보리");
  EXPECT_EQ(renaming.shownName("b"), "콩");
}

TEST(RenameView, ReturnSavesEscapeAndTheTitleBarLeaveTheNameAlone) {
  Renaming renaming({session("a", "보리")});
  RenameView* saved = renaming.open("a");
  // The text lands after the existing name, giving "보리 kong", which holds only if the field opens
  // with the cursor at the end and nothing selected.
  QTest::keyClicks(saved->field(), " kong");
  QTest::keyClick(saved->field(), Qt::Key_Return);
  EXPECT_TRUE(Prompts::open().empty());
  EXPECT_EQ(renaming.shownName("a"), "보리 kong");

  // From here on the saved name is the baseline: what is typed before Escape or before closing the
  // window must be dropped, so the final check still expects "보리 kong".
  RenameView* escaped = renaming.open("a");
  QTest::keyClicks(escaped->field(), "pat");
  QTest::keyClick(escaped->field(), Qt::Key_Escape);
  EXPECT_TRUE(Prompts::open().empty());
  RenameView* closed = renaming.open("a");
  QTest::keyClicks(closed->field(), "tteok");
  closed->window()->close();
  EXPECT_TRUE(Prompts::open().empty());
  EXPECT_EQ(renaming.shownName("a"), "보리 kong");
}

TEST(RenameView, AnEditKeepsTheFirstSixtyCharacters) {
  struct Case {
    std::string edited;
    std::string kept;
  };
  const std::string family = "👨‍👩‍👧‍👦";
  // The limit counts characters as a reader sees them, not bytes or code points. The family emoji
  // is seven code points joined into one character, so 59 + 1 reaches sixty and the ten after it
  // are dropped. Likewise 62 pairs of e and a combining accent are cut to 60 whole pairs, and no
  // accent loses its letter.
  const std::vector<Case> cases = {
      {repeated("가", 60), repeated("가", 60)},
      {repeated("가", 61), repeated("가", 60)},
      {repeated("가", 59) + family + repeated("나", 10), repeated("가", 59) + family},
      {repeated("e\u0301", 62), repeated("e\u0301", 60)},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RenameView::limited(c.edited), c.kept) << c.edited;
}

TEST(RenameView, PastingPastTheLimitKeepsTheFirstSixtyWithTheCursorAtTheEnd) {
  Renaming renaming({session("a", "보리")});
  RenameView* view = renaming.open("a");
  QLineEdit& field = *view->field();
  // Emptied first, so the paste alone decides the content: 59 + 1 + 10 makes 70 characters, of
  // which the first 60 stay.
  field.clear();
  const std::string family = "👨‍👩‍👧‍👦";
  QApplication::clipboard()->setText(
      QString::fromStdString(repeated("가", 59) + family + repeated("나", 10)));
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.text().toStdString(), repeated("가", 59) + family);
  EXPECT_EQ(Graphemes::count(field.text().toStdString()), 60U);
  // Both sides count UTF-16 units, not characters. The family takes 11 units, so the cursor stands
  // at 59 + 11 = 70 although the field holds 60 characters.
  EXPECT_EQ(field.cursorPosition(), field.text().size());

  // Typing in the middle of a full field keeps the cursor where the typing left it.
  field.setCursorPosition(3);
  QTest::keyClicks(&field, "X");
  // The X makes 61 characters, so the last one, the family, is pushed out: 3 + 1 + 56 = 60.
  // Replacing a line edit's text moves its cursor to the end, so the position after the X has to
  // be put back.
  EXPECT_EQ(field.text().toStdString(), repeated("가", 3) + "X" + repeated("가", 56));
  EXPECT_EQ(field.cursorPosition(), 4);
}

// The limit applies to edits and not to the name the window starts with. Backspace takes 65
// characters to 64, and that edit then cuts the text to 60.
TEST(RenameView, ALongStartingNameShowsWholeUntilTheFirstEdit) {
  const std::string name = repeated("가", 65);
  Renaming renaming({session("a", "원래", name)});
  RenameView* view = renaming.open("a");
  EXPECT_EQ(view->field()->text().toStdString(), name);
  view->field()->end(false);
  QTest::keyClick(view->field(), Qt::Key_Backspace);
  EXPECT_EQ(view->field()->text().toStdString(), repeated("가", 60));
}

// Saving in the first window must neither close the second nor replace what was typed there; the
// later save then wins.
TEST(RenameView, WindowsForOneFriendEachSendTheirOwnName) {
  Renaming renaming({session("a", "보리")});
  RenameView* first = renaming.open("a");
  RenameView* second = renaming.open("a");
  ASSERT_EQ(Prompts::open().size(), 2U);
  first->field()->setText("하나");
  second->field()->setText("둘");
  first->saveButton()->click();
  EXPECT_EQ(renaming.shownName("a"), "하나");
  ASSERT_EQ(Prompts::open().size(), 1U);
  second->saveButton()->click();
  EXPECT_EQ(renaming.shownName("a"), "둘");
}

TEST(RenameView, RendersAtItsWidthWithTheFieldAndButtonsInsideThePadding) {
  // The ink check at the end looks for dark pixels, which holds for dark text on a light field, so
  // the light look is set before a window is built.
  useLightLook();
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    SCOPED_TRACE(toString(theme));
    Renaming renaming({session("a", "보리", "주말 프로젝트")}, theme);
    RenameView* view = renaming.open("a");
    QWidget& window = *view->window();
    // Lets pending layout work finish, so that the positions read below are the final ones.
    QApplication::processEvents();
    EXPECT_EQ(window.width(), 360);
    // Gives a part's rectangle in window coordinates, so that parts with different parents can be
    // compared.
    const auto frame = [&window](const QWidget* part) {
      return QRect(part->mapTo(&window, QPoint()), part->size());
    };
    EXPECT_EQ(frame(view->heading()).topLeft(), QPoint(20, 20));
    EXPECT_EQ(frame(view->field()).left(), 20);
    EXPECT_EQ(frame(view->field()).width(), 320);
    // QRect's bottom is the last row inside the rectangle, so adding 1 gives the edge below it;
    // the 12 is the gap between the two parts. The same + 1 is needed for right, where the save
    // button ends at 340 = 360 - 20.
    EXPECT_EQ(frame(view->field()).top(), frame(view->heading()).bottom() + 1 + 12);
    EXPECT_EQ(frame(view->hint()).top(), frame(view->field()).bottom() + 1 + 12);
    EXPECT_EQ(frame(view->revertButton()).left(), 20);
    EXPECT_EQ(frame(view->saveButton()).right() + 1, 340);
    EXPECT_EQ(window.height() - (frame(view->saveButton()).bottom() + 1), 20);
    EXPECT_LT(frame(view->cancelButton()).right(), frame(view->saveButton()).left());
    EXPECT_GT(frame(view->cancelButton()).left(), frame(view->revertButton()).right());
    const QImage image = renderOverWhite(window, 2);
    // The theme is part of the picture's name, so the second round does not overwrite the first.
    keepWidgetPicture(image, "rename-" + std::string(toString(theme)));
    // The field's text is drawn in the field.
    const QRect field = frame(view->field());
    bool inked = false;
    // Walks along the field's middle row and stops at the first dark point. It starts 4 in from
    // the left, so that what is drawn at the very edge is not taken for text.
    for (int x = field.left() + 4; x < field.left() + 60 && !inked; ++x)
      inked = pointColour(image, x, field.center().y()).lightness() < 100;
    EXPECT_TRUE(inked);
  }
}

}  // namespace
