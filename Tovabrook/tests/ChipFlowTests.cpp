/*
 * Checks a layout that wraps chips into lines, first as plain arithmetic and then on real widgets.
 * The static functions work in sequence: rows splits sizes into lines, and height and width
 * measure those lines. The last test checks that the layout itself arrives at the same figures and
 * puts the widgets there.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "Tray/MenuBar/ChipFlow.h"

namespace {

using Line = ChipFlow::Line;

// Keeps just the chip indices, so that expected lines can be written as nested lists. An empty
// line stays as an empty list, which is how no chips at all compare equal to {{}}.
std::vector<std::vector<int>> indices(const std::vector<Line>& lines) {
  std::vector<std::vector<int>> out;
  for (const Line& line : lines) {
    out.emplace_back();
    for (const ChipFlow::Placed& placed : line) out.back().push_back(placed.index);
  }
  return out;
}

TEST(ChipFlow, WrapsWhenTheNextChipWouldPassTheWidth) {
  struct Case {
    std::vector<QSize> sizes;
    std::optional<int> width;
    std::vector<std::vector<int>> lines;
  };
  const std::vector<Case> cases = {
      // 40 + 5 + 40 = 85 fits 85 exactly; the third starts at 90.
      {{{40, 20}, {40, 20}, {40, 20}}, 85, {{0, 1}, {2}}},
      {{{40, 20}, {40, 20}, {40, 20}}, 84, {{0}, {1}, {2}}},
      // Wider than the width: alone on its line, and the first of a line never wraps.
      {{{30, 20}, {200, 20}, {30, 20}}, 100, {{0}, {1}, {2}}},
      {{{200, 20}}, 100, {{0}}},
      // No width: one line.
      {{{400, 20}, {400, 20}, {400, 20}}, std::nullopt, {{0, 1, 2}}},
      {{}, 100, {{}}},
  };
  // A case without a width is reported as -1 when it fails.
  for (const Case& c : cases)
    EXPECT_EQ(indices(ChipFlow::rows(c.sizes, c.width, 5)), c.lines)
        << c.sizes.size() << " chips in " << c.width.value_or(-1);
}

TEST(ChipFlow, TheHeightSumsEachLinesTallestChipAndTheLineSpacing) {
  const std::vector<QSize> sizes = {{40, 20}, {40, 26}, {40, 18}, {40, 22}};
  // At 85 the lines hold chips 0 and 1, then 2 and 3, so the tallest are 26 and 22.
  EXPECT_EQ(ChipFlow::height(ChipFlow::rows(sizes, 85, 5), 4), 26 + 4 + 22);
  EXPECT_EQ(ChipFlow::height(ChipFlow::rows(sizes, std::nullopt, 5), 4), 26);
  // No chips still make one line, an empty one, which must measure 0.
  EXPECT_EQ(ChipFlow::height(ChipFlow::rows({}, 85, 5), 4), 0);
  EXPECT_EQ(ChipFlow::width(ChipFlow::rows(sizes, std::nullopt, 5), 5), 4 * 40 + 3 * 5);
  EXPECT_EQ(ChipFlow::width(ChipFlow::rows(sizes, 85, 5), 5), 85);
  EXPECT_EQ(ChipFlow::width(ChipFlow::rows({}, 85, 5), 5), 0);
}

TEST(ChipFlow, PlacesItsWidgetsTopLeftLineByLine) {
  QWidget host;
  auto* flow = new ChipFlow(5, 4, &host);
  std::vector<QWidget*> chips;
  for (const QSize size : {QSize(40, 20), QSize(40, 26), QSize(40, 18)}) {
    auto* chip = new QWidget(&host);
    chip->setFixedSize(size);
    flow->addWidget(chip);
    chips.push_back(chip);
  }
  EXPECT_TRUE(flow->hasHeightForWidth());
  EXPECT_EQ(flow->heightForWidth(85), 26 + 4 + 18);
  // The hint is for a single unwrapped line: 3 * 40 + 2 * 5 = 130.
  EXPECT_EQ(flow->sizeHint(), QSize(130, 26));
  // The second chip starts at 10 + 40 + 5 = 55; the third wraps to 10 + 26 + 4 = 40 down.
  flow->setGeometry(QRect(10, 10, 85, 48));
  EXPECT_EQ(chips[0]->geometry(), QRect(10, 10, 40, 20));
  EXPECT_EQ(chips[1]->geometry(), QRect(55, 10, 40, 26));
  EXPECT_EQ(chips[2]->geometry(), QRect(10, 40, 40, 18));
}

}  // namespace
