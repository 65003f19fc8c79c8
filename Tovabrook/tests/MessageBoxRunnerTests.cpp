/*
 * Turns alerts made by the Prompts functions into QMessageBox widgets and checks their buttons,
 * texts, icons, stacking level, place and answers. Tests about looks and texts take a box from
 * build, show it themselves and, where they click, ask answer for the result. Tests of the whole
 * path call run, which hands the answer to a callback, so they let the event loop turn before
 * reading what was collected. An answer is the index of an alert's button counted from 0, or
 * nothing. Labels inside a box are found by the object names Qt gives them.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include "Art/AppWindowIcon.h"
#include "Platform/StripLevel.h"
#include "Prompts/MessageBoxRunner.h"
#include "Prompts/Prompts.h"
#include "WidgetPictures.h"

namespace {

// A plain square the tests can find again in a box's pixels.
QIcon testAppIcon() {
  QPixmap square(64, 64);
  // A new QPixmap holds undefined pixels, so the fill is what makes every point of the square this
  // colour. The icon tests compare with the same three numbers, so they change together.
  square.fill(QColor(200, 0, 180));
  return QIcon(square);
}

// The runner is made on the first call and then shared. A QPixmap needs a QGuiApplication, which
// would not exist yet if this were an object at namespace scope.
const MessageBoxRunner& runner() {
  static const MessageBoxRunner made(testAppIcon());
  return made;
}

// The box's own buttons, left to right as laid out.
std::vector<QPushButton*> buttonsLeftToRight(QMessageBox& box) {
  // QMessageBox lists its buttons without regard to where the platform's layout puts them, so
  // their positions decide the order here. Buttons that are no QPushButton are left out.
  std::vector<QPushButton*> buttons;
  for (QAbstractButton* button : box.buttons())
    if (auto* push = qobject_cast<QPushButton*>(button)) buttons.push_back(push);
  // The buttons sit in a button box inside the message box, so their positions are mapped to the
  // message box before they are compared. They are only meaningful once the box has been laid out,
  // which is why callers show it first.
  std::sort(buttons.begin(), buttons.end(), [&](QPushButton* a, QPushButton* b) {
    return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
  });
  return buttons;
}

std::vector<std::string> texts(const std::vector<QPushButton*>& buttons) {
  std::vector<std::string> out;
  for (const QPushButton* button : buttons) out.push_back(button->text().toStdString());
  return out;
}

// Leaves the box open after drawing it, so that the caller can go on to read positions and click.
// The events are processed before the drawing so that layout and polish are finished; the picture
// has two pixels to each point of the box.
QImage shown(QMessageBox& box, const std::string& name) {
  useLightLook();
  box.adjustSize();
  box.show();
  QApplication::processEvents();
  const QImage image = renderOverWhite(box, 2);
  EXPECT_TRUE(keepWidgetPicture(image, name));
  return image;
}

// Whether any pixel of the label's area differs from the box's background: its text was drawn.
bool inked(const QImage& image, QWidget& box, QWidget& label) {
  const QRect area(label.mapTo(&box, QPoint()), label.size());
  // QRect's right() is the last column inside, so one more is the first column outside the label.
  // A label at x 100 that is 200 wide has right() 299, and the background is read at 300.
  const QColor background = pointColour(image, area.right() + 1, area.top());
  for (int y = area.top(); y < area.bottom(); ++y)
    for (int x = area.left(); x < area.right(); ++x)
      if (!closeTo(pointColour(image, x, y), background, 40)) return true;
  return false;
}

TEST(MessageBoxRunner, TheLetGoQuestionKeepsItsButtonOrderAndTexts) {
  const auto box = runner().build(
      Prompts::letGoAlert("보리 <b>굵게</b>", true, "터미널에서 멈춰 주세요.", AppTheme::dessert));
  const QImage image = shown(*box, "alert-let-go");
  const auto buttons = buttonsLeftToRight(*box);
  EXPECT_EQ(texts(buttons), (std::vector<std::string>{"재우고 보내 주기", "보내 주기만", "취소"}));
  // Escape must mean the cancel button, which stands last, and not one of the two that let the
  // session go.
  EXPECT_EQ(box->escapeButton(), buttons.back());
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  // The informative text has a label of its own, which the box's textFormat does not reach, so its
  // format is checked separately.
  auto* informative = box->findChild<QLabel*>("qt_msgbox_informativelabel");
  ASSERT_NE(informative, nullptr);
  EXPECT_EQ(informative->textFormat(), Qt::PlainText);
  // The note passed in comes first, and the fixed sentence about the session follows on a new
  // line.
  EXPECT_EQ(informative->text().toStdString(),
            "터미널에서 멈춰 주세요.\n세션은 그대로예요. 지난 친구들에서 언제든 데려올 수 있어요.");
  // Two lines of note: the label stands at least two lines high, and its text is drawn.
  EXPECT_GE(informative->height(), 2 * informative->fontMetrics().height());
  EXPECT_TRUE(inked(image, *box, *informative));
}

TEST(MessageBoxRunner, TheLetGoQuestionWithoutSleepHasTwoButtons) {
  const auto box =
      runner().build(Prompts::letGoAlert("보리", false, std::nullopt, AppTheme::serious));
  shown(*box, "alert-let-go-plain");
  const auto buttons = buttonsLeftToRight(*box);
  EXPECT_EQ(texts(buttons), (std::vector<std::string>{"목록에서만 빼기", "취소"}));
  // With sleep not offered, index 0 is the button that only lets go. The index has no meaning
  // without knowing which buttons were shown, so letGoChoice gets the same false that letGoAlert
  // got.
  buttons.front()->click();
  EXPECT_EQ(MessageBoxRunner::answer(*box), 0U);
  EXPECT_EQ(Prompts::letGoChoice(false, MessageBoxRunner::answer(*box)),
            Prompts::LetGoChoice::letGoOnly);
}

TEST(MessageBoxRunner, NamesAreShownAsTheyAre) {
  const auto box = runner().build(Prompts::codexStopAlert("<i>보리</i>", AppTheme::dessert));
  shown(*box, "alert-codex-stop");
  auto* label = box->findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  // The tags must still be there as characters: rendered as markup, the name would lose them on
  // screen.
  EXPECT_TRUE(label->text().startsWith("<i>보리</i>"));
}

// Every text built from outside, informative ones included, shows its characters as they are.
TEST(MessageBoxRunner, OutsideTextInAnyAlertIsNeverMarkup) {
  struct Case {
    Alert alert;
    std::string message;
    // Empty when the alert is to have no informative text.
    std::optional<std::string> informative;
  };
  // The outside text lands in different places: in the message for the first three alerts, in the
  // note as well for the second, and only in the informative text for the last, whose message is
  // fixed.
  const std::vector<Case> cases = {
      {Prompts::letGoAsleepAlert("<b>x</b>", AppTheme::dessert), "<b>x</b>을(를) 보내 줄까요?",
       "세션은 그대로예요. 지난 친구들에서 언제든 데려올 수 있어요."},
      {Prompts::letGoAlert("<b>x</b>", false, "<u>note</u>", AppTheme::serious),
       "<b>x</b>을(를) 목록에서 뺄까요?",
       "<u>note</u>\n세션은 그대로예요. 목록에서 뺀 세션에서 되돌릴 수 있어요."},
      {Prompts::stopElsewhereAlert("<b>x</b>는 터미널에서", true), "<b>x</b>는 터미널에서",
       std::nullopt},
      {Prompts::removeResultAlert("<a href='x'>link</a>"), "모두 지우지 못했어요",
       "<a href='x'>link</a>\n\n여기서 멈췄어요. 그 뒤의 정리는 하지 않았어요."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto box = runner().build(c.alert);
    box->show();
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text().toStdString(), c.message);
    auto* informative = box->findChild<QLabel*>("qt_msgbox_informativelabel");
    if (!c.informative) {
      // Either no label was made or it is there without text; both show nothing.
      EXPECT_TRUE(!informative || informative->text().isEmpty());
      continue;
    }
    ASSERT_NE(informative, nullptr);
    EXPECT_EQ(informative->textFormat(), Qt::PlainText);
    EXPECT_EQ(informative->text().toStdString(), *c.informative);
  }
}

TEST(MessageBoxRunner, StopElsewhereWithoutOpeningHasOneOkButton) {
  const auto box = runner().build(Prompts::stopElsewhereAlert("터미널에서 멈춰 주세요", false));
  shown(*box, "alert-stop-elsewhere");
  ASSERT_EQ(box->buttons().size(), 1);
  // The one button is Qt's standard Ok and not a button of the alert, so clicking it gives no
  // index and the answer is empty.
  EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
  box->buttons().front()->click();
  EXPECT_EQ(MessageBoxRunner::answer(*box), std::nullopt);
}

TEST(MessageBoxRunner, EscapeAndClicksAnswerThroughFinished) {
  struct Case {
    bool escape;
    std::optional<std::size_t> answer;
  };
  // Escape has to give the index of the cancel button, 1, and not an empty answer; a click on the
  // leftmost button gives 0.
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    MessageBoxRunner runner(testAppIcon());
    // A list and not a single value, so that a callback called twice would show up as a second
    // entry.
    std::vector<std::optional<std::size_t>> answers;
    runner.run(Prompts::codexStopAlert("보리", AppTheme::dessert), nullptr,
               [&](std::optional<std::size_t> button) { answers.push_back(button); });
    // The caller goes on at once: nothing is answered before the box is.
    EXPECT_TRUE(answers.empty());
    // run does not hand out its box, so the test picks it up as the active modal widget. Without a
    // parent window the box blocks the whole application.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(StripLevels::of(*box), StripLevel::aboveStrip) << "raised again with the strip";
    if (c.escape)
      QTest::keyClick(box, Qt::Key_Escape);
    else
      buttonsLeftToRight(*box).front()->click();
    QApplication::processEvents();
    EXPECT_EQ(answers, (std::vector<std::optional<std::size_t>>{c.answer}));
    // processEvents leaves deletions asked for with deleteLater waiting when no event loop is
    // running, so they are sent by hand. A box left over here would be found as the active modal
    // widget in the next turn.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// The erase question alone looks alarming; an ordinary question shows the app's own icon.
TEST(MessageBoxRunner, OnlyTheCriticalBoxShowsTheCautionSign) {
  const auto erase = runner().build(Prompts::removeEverythingAlert());
  const QImage eraseImage = shown(*erase, "alert-remove-everything");
  EXPECT_EQ(erase->icon(), QMessageBox::Warning);
  EXPECT_EQ(texts(buttonsLeftToRight(*erase)),
            (std::vector<std::string>{"모두 지우고 나가기", "취소"}));
  EXPECT_EQ(erase->escapeButton(), buttonsLeftToRight(*erase).back());

  const auto question = runner().build(
      Prompts::showAllAlert({"친구 3명을 숨겨 두었어요", "모두 다시 보기", "그대로 두기"}));
  const QImage questionImage = shown(*question, "alert-show-all");
  // Setting a pixmap on a QMessageBox resets its icon kind, so NoIcon goes together with the app's
  // own picture checked below.
  EXPECT_EQ(question->icon(), QMessageBox::NoIcon);
  const int side = question->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  // The size is compared in points, with the pixel ratio divided out, so the check also holds on a
  // scaled screen.
  EXPECT_EQ(question->iconPixmap().deviceIndependentSize().toSize(), QSize(side, side));

  // The icon's label holds the app's square in the one box and not in the other.
  const auto iconCentre = [](QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgboxex_icon_label");
    // ASSERT_NE returns without a value and cannot stand in a lambda that returns a point, so a
    // missing label is reported here and an empty point handed back.
    EXPECT_NE(label, nullptr);
    return label ? QRectF(label->mapTo(&box, QPoint()), label->size()).center() : QPointF();
  };
  const QPointF at = iconCentre(*question);
  EXPECT_TRUE(closeTo(pointColour(questionImage, at.x(), at.y()), QColor(200, 0, 180)));
  const QPointF caution = iconCentre(*erase);
  // The wide tolerance makes this check stricter: the caution sign's centre must be clearly
  // different from the square's colour, not just slightly off.
  EXPECT_FALSE(closeTo(pointColour(eraseImage, caution.x(), caution.y()), QColor(200, 0, 180), 40));
}

// As the app makes its alerts: the app icon's pink tile and pudding, not the tray's drawing.
TEST(MessageBoxRunner, AnOrdinaryAlertShowsTheAppIcon) {
  const MessageBoxRunner live(AppWindowIcon::make());
  const auto box = live.build(Prompts::showAllAlert({"세션 2개 숨김", "모두 보기", "취소"}));
  const QImage image = shown(*box, "alert-app-icon");
  auto* label = box->findChild<QLabel*>("qt_msgboxex_icon_label");
  ASSERT_NE(label, nullptr);
  // Measured by the pixmap and not by the label, which may be larger than its picture.
  const QRectF icon(label->mapTo(box.get(), QPoint()), label->pixmap().deviceIndependentSize());
  const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  EXPECT_EQ(label->pixmap().toImage(),
            AppWindowIcon::make().pixmap(QSize(side, side), box->devicePixelRatioF()).toImage());
  // A point on the middle line near the top, inside the tile but above the drawing. For an icon 50
  // points high it lies 7 points below the upper edge.
  const QColor tile = pointColour(image, icon.center().x(), icon.top() + icon.height() * 0.14);
  EXPECT_TRUE(closeTo(tile, QColor(255, 243, 247), 16)) << tile.name().toStdString();
  // The clear margin round the tile shows the box behind it.
  const QColor margin = pointColour(image, icon.left() + 0.5, icon.top() + 0.5);
  // Compared with a point 2 to the left of the icon and not with a fixed colour, so the style may
  // choose the box's background.
  EXPECT_TRUE(closeTo(margin, pointColour(image, icon.left() - 2, icon.top() + 0.5), 4));
}

TEST(MessageBoxRunner, ABoxWithAParentHoldsOnlyThatWindow) {
  useLightLook();
  QWidget parent;
  parent.resize(500, 400);
  parent.show();
  MessageBoxRunner runner(testAppIcon());
  std::vector<std::optional<std::size_t>> answers;
  runner.run(Prompts::showAllAlert({"세션 2개 숨김", "모두 보기", "취소"}), &parent,
             [&](std::optional<std::size_t> button) { answers.push_back(button); });
  // Given a parent, the box becomes its child and blocks only that window, so it is looked up
  // there.
  auto* box = parent.findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parentWidget(), &parent);
  EXPECT_EQ(box->windowModality(), Qt::WindowModal);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(StripLevels::of(*box), StripLevel::aboveStrip);
  EXPECT_TRUE(answers.empty());
  buttonsLeftToRight(*box).front()->click();
  QApplication::processEvents();
  EXPECT_EQ(answers, (std::vector<std::optional<std::size_t>>{0}));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The box must be gone once it is answered; otherwise each alert would stay on as a hidden child
  // for as long as the window lives.
  EXPECT_EQ(parent.findChild<QMessageBox*>(), nullptr);
}

TEST(MessageBoxRunner, PlacedOnThePointersScreenASixthAboveTheMiddle) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  ASSERT_NE(primary, nullptr);
  const QRect visible = primary->availableGeometry();
  const auto at = MessageBoxRunner::placement(QSize(420, 160), visible.center());
  ASSERT_TRUE(at.has_value());
  // Centred across; in Qt's y-down terms the top edge is a sixth of the height above centre.
  EXPECT_EQ(at->x(), visible.x() + qRound((visible.width() - 420) / 2.0));
  // On a free area of 1920 by 1080 at the origin, a box of 420 by 160 gets x = (1920 - 420) / 2 =
  // 750 and y = 540 - 80 - 180 = 280. The tolerance of 1 takes up rounding.
  EXPECT_NEAR(at->y(), visible.y() + visible.height() / 2.0 - 80 - visible.height() / 6.0, 1);
  // No screen under the pointer: the primary one.
  EXPECT_EQ(MessageBoxRunner::placement(QSize(420, 160), QPoint(-100000, -100000)), at);
}

}  // namespace
