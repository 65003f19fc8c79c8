/*
 * Checks how a session board picks the next row for an arrow key and how far it scrolls. The
 * stepping test calls a static function with plain numbers. The other two fill the model's store
 * with generated friends, show a board of 700 by 400 and let the widgets settle before they read
 * any geometry. Selection is changed through the model, so the board's reaction to it is covered
 * too.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QScrollBar>

#include "BoardFixture.h"
#include "Corvel/BoardRow.h"
#include "Corvel/SessionBoard.h"
#include "Corvel/SessionBoardContent.h"

namespace {

using Direction = CorvelMap::Direction;

TEST(SessionBoard, TheArrowsStepThroughTheRowsUpAndDownOnly) {
  struct Case {
    std::optional<int> from;
    int count;
    Direction direction;
    std::optional<int> expected;
  };
  // With no current row, up enters at the last row (index 4 of 5) and down at the first. At either
  // end the step stays put instead of wrapping. Sideways moves and a count of zero or less give no
  // row at all.
  const std::vector<Case> cases = {
      {std::nullopt, 5, Direction::up, 4},
      {std::nullopt, 5, Direction::down, 0},
      {0, 5, Direction::up, 0},
      {4, 5, Direction::down, 4},
      {2, 5, Direction::up, 1},
      {2, 5, Direction::down, 3},
      {2, 5, Direction::left, std::nullopt},
      {2, 5, Direction::right, std::nullopt},
      {std::nullopt, 0, Direction::down, std::nullopt},
      {std::nullopt, 0, Direction::up, std::nullopt},
      {0, -1, Direction::down, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SessionBoard::step(c.from, c.count, c.direction), c.expected)
        << c.from.value_or(-9) << " of " << c.count << " going " << static_cast<int>(c.direction);
}

std::vector<Friend> many(int count) {
  std::vector<Friend> friends;
  for (int i = 0; i < count; ++i)
    friends.push_back(Friend{.id = "f" + std::to_string(i),
                             .name = "세션 " + std::to_string(i),
                             .state = CorvelState::working()});
  return friends;
}

TEST(SessionBoard, IsAWhitePageThatScrollsANewlySelectedRowIntoViewAsLittleAsItCan) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(many(30), {});
  // The last of thirty rows is selected before the board exists, so a board that scrolled to its
  // initial selection would not stand at 0 below.
  model.setSelection("f29");
  SessionBoard board(model, fixture.now);
  board.resize(700, 400);
  board.show();
  settleWidgets();
  EXPECT_EQ(board.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(board.verticalScrollBar()->value(), 0) << "not on first appearance";
  const QImage top = renderOverWhite(board, 1);
  keepWidgetPicture(top, "session-board-scrolling");
  EXPECT_EQ(top.pixelColor(5, top.height() - 5), QColor(Qt::white));

  model.setSelection("f20");
  settleWidgets();
  const BoardRow* row = board.content().row("f20");
  const int value = board.verticalScrollBar()->value();
  // QRect's bottom is the last pixel inside, hence the viewport height less one.
  EXPECT_EQ(row->geometry().bottom() - value, board.viewport()->height() - 1)
      << "the row's bottom at the view's bottom";
  model.setSelection("f18");
  EXPECT_EQ(board.verticalScrollBar()->value(), value) << "already in view";
  // This row lies above the view, so it lands at the top edge; clearing the selection afterwards
  // must not move the view.
  model.setSelection("f2");
  EXPECT_EQ(board.verticalScrollBar()->value(), board.content().row("f2")->y());
  model.setSelection(std::nullopt);
  EXPECT_EQ(board.verticalScrollBar()->value(), board.content().row("f2")->y());
}

TEST(SessionBoard, KeepsFiftySixPointsFreeUnderItsLastRow) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(many(30), {});
  SessionBoard board(model, fixture.now);
  board.resize(700, 400);
  board.show();
  settleWidgets();
  const BoardRow* last = board.content().rows().back();
  EXPECT_GE(board.content().height() - (last->geometry().bottom() + 1), 56);
}

}  // namespace
