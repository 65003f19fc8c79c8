/*
 * Lays out a settings row in a real window of fixed width and checks where the title, help button,
 * control and description land. The helper struct shows the window and waits until it is exposed,
 * so geometry is final when a test reads it. Its layout has no margins, so the row is as wide as
 * the window and the right edge of a 400 pixel row is pixel 399.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "Style/HelpButton.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "WidgetPictures.h"

namespace {

const QString longDescription =
    "세션이 끝나면 친구가 기숙사로 가서 잠들어요. 오래 자는 친구는 깊이 잠들고, 목록에서 "
    "내려놓으면 지난 친구로 옮겨 가요. 이 설명은 한 줄에 다 들어가지 않을 만큼 길어요.";

// A row laid out in a window of a fixed width, as a pane lays it out.
struct Window {
  QWidget window;
  // Owned by the window, not by this pointer: adding the row to the layout makes it the window's
  // child, deleted along with it.
  SettingRow* row;
  Window(SettingRow* made, int width = 400) : row(made) {
    useLightLook();
    auto* stack = new QVBoxLayout(&window);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(row);
    // The stretch takes the spare height, so the row stays at the top and is not pulled out to 200
    // pixels.
    stack->addStretch(1);
    window.resize(width, 200);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

TEST(SettingRow, WithoutHelpOrDescriptionIsTheTitleAndTheControl) {
  auto* toggle = new SwitchButton("알림");
  Window shown(new SettingRow("<b>알림</b>", std::nullopt, std::nullopt, toggle));
  EXPECT_EQ(shown.row->helpButton(), nullptr);
  EXPECT_TRUE(shown.row->findChildren<HelpButton*>().isEmpty());
  EXPECT_EQ(shown.row->description(), nullptr);
  // The title is the only label: a missing description leaves no empty label behind to take up
  // space.
  EXPECT_EQ(shown.row->findChildren<QLabel*>().size(), 1);
  EXPECT_EQ(shown.row->title()->textFormat(), Qt::PlainText);
  EXPECT_EQ(shown.row->title()->font(), textStyleFont(TextStyle::body));
  EXPECT_EQ(toggle->geometry().right(), 399) << "the control on the right";
  EXPECT_EQ(toggle->size(), QSize(38, 22));
  EXPECT_EQ(shown.row->title()->geometry().left(), 0);
}

TEST(SettingRow, PutsTheQuestionMarkBesideTheTitleAndWrapsTheDescription) {
  auto* status = new QLabel("연결됨");
  Window shown(new SettingRow("훅", longDescription, "도움말", status));
  keepWidgetPicture(renderOverWhite(shown.window, 2), "setting-row");
  const QLabel* title = shown.row->title();
  const HelpButton* help = shown.row->helpButton();
  const QLabel* caption = shown.row->description();
  ASSERT_TRUE(help && caption);
  EXPECT_EQ(help->explanation(), "도움말");
  // QRect's right is the last pixel inside, so 1 is added to reach the first free pixel before the
  // spacing.
  EXPECT_EQ(help->geometry().left(), title->geometry().right() + 1 + SettingRow::titleSpacing);
  EXPECT_EQ(help->geometry().center().y(), title->geometry().center().y());
  EXPECT_EQ(status->geometry().right(), 399);

  EXPECT_EQ(caption->textFormat(), Qt::PlainText);
  EXPECT_TRUE(caption->wordWrap());
  EXPECT_EQ(caption->font(), textStyleFont(TextStyle::caption));
  EXPECT_EQ(caption->palette().color(QPalette::WindowText), secondaryForeground());
  EXPECT_EQ(shown.row->width(), 400);
  EXPECT_LE(shown.row->minimumSizeHint().width(), 400);
  EXPECT_EQ(caption->width(), 400);
  const int line = QFontMetrics(caption->font()).lineSpacing();
  EXPECT_GE(caption->height(), 2 * line) << "wrapped";
  // The description starts below whichever of the three reaches lowest, so a tall control cannot
  // overlap it.
  EXPECT_EQ(caption->geometry().top(),
            std::max({title->geometry().bottom(), help->geometry().bottom(),
                      status->geometry().bottom()}) +
                1 + SettingRow::spacing);
}

TEST(SettingRow, ADescriptionNeverWidensANarrowWindow) {
  Window shown(new SettingRow("제목", longDescription, std::nullopt, new SwitchButton("x")), 240);
  EXPECT_EQ(shown.row->width(), 240);
  EXPECT_EQ(shown.row->description()->width(), 240);
  // A minimum wider than 240 would let the layout force the window open, so the long text must
  // wrap and not set the width.
  EXPECT_LE(shown.window.minimumSizeHint().width(), 240);
}

}  // namespace
