/*
 * Checks how a row's width is shared among weighted columns, first through the static calculation
 * and then through the layout that places cells by it. The calculation is compared with exact
 * fractions, including widths and counts that leave nothing to share. The layout tests add real
 * widgets to a row, ask for its size and set a geometry. The last test ties the board's own
 * weights and spacing to the values used here.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QWidget>

#include "Corvel/BoardRow.h"
#include "Corvel/WeightedColumns.h"

namespace {

// The weights add up to 6.1, the divisor in the expected fractions below.
const std::vector<double> board = {2.2, 1.6, 1.3, 1.0};

TEST(WeightedColumns, ShareTheWidthLeftAfterTheSpacingByWeight) {
  struct Case {
    std::string name;
    double width;
    int count;
    std::vector<double> expected;
  };
  // Four columns have three gaps of ten, so 370 is left to share and the first gets 370 * 2.2 /
  // 6.1, about 133.44. Six cells expect the same four widths, since cells past the last weight add
  // neither a column nor a gap.
  const double free = 400 - 3 * 10;
  const std::vector<Case> cases = {
      {"four columns", 400, 4, {free * 2.2 / 6.1, free * 1.6 / 6.1, free * 1.3 / 6.1, free / 6.1}},
      {"narrower than the spacing", 25, 4, {0, 0, 0, 0}},
      {"one column takes it all", 300, 1, {300}},
      {"none", 300, 0, {}},
      {"more cells than weights",
       400,
       6,
       {free * 2.2 / 6.1, free * 1.6 / 6.1, free * 1.3 / 6.1, free / 6.1}},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 4, {0, 0, 0, 0}},
      {"a negative count", 300, -2, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> widths = WeightedColumns::widths(board, 10, c.width, c.count);
    ASSERT_EQ(widths.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < widths.size(); ++i)
      EXPECT_NEAR(widths[i], c.expected[i], 1e-9) << c.name << " column " << i;
  }
  EXPECT_NEAR(WeightedColumns::widths(board, 10, 400, 4)[0], 133.44, 0.01);
  EXPECT_NEAR(WeightedColumns::widths(board, 10, 400, 4)[3], 60.66, 0.01);
  EXPECT_EQ(WeightedColumns::widths({0, 0}, 10, 300, 2), (std::vector<double>{0, 0}))
      << "weights adding up to nothing";
}

// Cells of different heights, each a fixed size.
QWidget* cell(QWidget* parent, int height) {
  auto* made = new QWidget(parent);
  made->setMinimumSize(0, height);
  made->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  made->resize(10, height);
  return made;
}

TEST(WeightedColumns, MeasureFourHundredEightyUnproposedAndTheTallestCell) {
  QWidget row;
  auto* columns = new WeightedColumns(board, 10, &row);
  for (const int height : {20, 34, 12, 8}) columns->addWidget(cell(&row, height));
  EXPECT_EQ(columns->sizeHint(), QSize(480, 34));
  columns->setContentsMargins(14, 9, 14, 9);
  EXPECT_EQ(columns->sizeHint(), QSize(480 + 28, 34 + 18)) << "the padding comes on top";
  EXPECT_TRUE(columns->hasHeightForWidth());
  EXPECT_EQ(row.heightForWidth(900), 52);
}

TEST(WeightedColumns, PlaceEachCellAtItsColumnsLeadingEdgeCentredDownTheRow) {
  QWidget row;
  auto* columns = new WeightedColumns(board, 10, &row);
  std::vector<QWidget*> cells;
  for (const int height : {20, 34, 12, 8}) {
    cells.push_back(cell(&row, height));
    columns->addWidget(cells.back());
  }
  QWidget* extra = cell(&row, 50);
  extra->move(3, 3);
  columns->addWidget(extra);
  columns->setGeometry(QRect(0, 0, 400, 40));
  const std::vector<double> widths = WeightedColumns::widths(board, 10, 400, 4);
  // The edge is summed unrounded and rounded afresh for each cell, so rounding errors do not build
  // up: the second column starts at 143.44 and its cell at 143.
  double x = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const QRect box = cells[i]->geometry();
    EXPECT_EQ(box.left(), std::lround(x)) << i;
    EXPECT_NEAR(box.width(), widths[i], 1) << i;
    // QRect's bottom is its last pixel, so a cell 20 high in the 40 high row spans 10 to 29 and
    // its centre is 39 / 2, cut to 19. The other even heights give the same.
    EXPECT_EQ(box.center().y(), 19) << i;
    x += widths[i] + 10;
  }
  EXPECT_EQ(extra->pos(), QPoint(3, 3)) << "a cell beyond the weights is not placed";
  EXPECT_EQ(columns->sizeHint().height(), 34) << "nor measured";
}

TEST(WeightedColumns, TheBoardsRowsUseTheBoardsWeights) {
  EXPECT_EQ(BoardRow::columnWeights(), board);
  EXPECT_EQ(BoardRow::columnSpacing, 10);
}

}  // namespace
