/*
 * Splits item sizes into lines in rows, a pure function whose result height, width and setGeometry
 * work from. The size queries and setGeometry each compute the lines anew from the items' current
 * size hints, so the height given for a width and the placing at that width follow the same
 * breaks. The layout owns its items and deletes them when it goes.
 */
#include "Tray/MenuBar/ChipFlow.h"

#include <algorithm>

std::vector<ChipFlow::Line> ChipFlow::rows(const std::vector<QSize>& sizes,
                                           std::optional<int> width, int spacing) {
  // Starts with one empty line, so lines.back() exists from the start; no items give one line of
  // height 0.
  std::vector<Line> lines(1);
  int x = 0;
  for (int index = 0; index < static_cast<int>(sizes.size()); ++index) {
    const QSize size = sizes[index];
    // With width 100, spacing 5 and items 40, 50 and 30 wide, the second ends at 95 and stays, the
    // third would end at 130 and wraps. The spacing after a line's last item is not held against
    // it.
    if (width && x > 0 && x + size.width() > *width) {
      lines.emplace_back();
      x = 0;
    }
    lines.back().push_back({index, size});
    x += size.width() + spacing;
  }
  return lines;
}

int ChipFlow::height(const std::vector<Line>& lines, int lineSpacing) {
  int total = 0;
  for (const Line& line : lines) {
    int tallest = 0;
    for (const Placed& placed : line) tallest = std::max(tallest, placed.size.height());
    total += tallest;
  }
  // Gaps are one fewer than lines: heights 20 and 24 with line spacing 4 give 48.
  return lines.empty() ? 0 : total + lineSpacing * (static_cast<int>(lines.size()) - 1);
}

int ChipFlow::width(const std::vector<Line>& lines, int spacing) {
  int widest = 0;
  for (const Line& line : lines) {
    if (line.empty()) continue;
    int sum = spacing * (static_cast<int>(line.size()) - 1);
    for (const Placed& placed : line) sum += placed.size.width();
    widest = std::max(widest, sum);
  }
  return widest;
}

ChipFlow::ChipFlow(int spacing, int lineSpacing, QWidget* parent)
    : QLayout(parent), lineSpacing_(lineSpacing) {
  setSpacing(spacing);
  setContentsMargins(0, 0, 0, 0);
}

ChipFlow::~ChipFlow() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void ChipFlow::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* ChipFlow::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

// The caller owns what it takes. Null past the end is what stops the destructor's loop.
QLayoutItem* ChipFlow::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

std::vector<ChipFlow::Line> ChipFlow::lines(std::optional<int> width) const {
  std::vector<QSize> sizes;
  sizes.reserve(items_.size());
  for (const QLayoutItem* item : items_) sizes.push_back(item->sizeHint());
  return rows(sizes, width, spacing());
}

int ChipFlow::heightForWidth(int width) const { return height(lines(width), lineSpacing_); }

QSize ChipFlow::sizeHint() const {
  const std::vector<Line> one = lines(std::nullopt);
  return {width(one, spacing()), height(one, lineSpacing_)};
}

// Any width will do: what does not fit wraps.
QSize ChipFlow::minimumSize() const { return {0, 0}; }

void ChipFlow::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  int y = rect.top();
  for (const Line& line : lines(rect.width())) {
    int x = rect.left(), tallest = 0;
    for (const Placed& placed : line) {
      items_[placed.index]->setGeometry(QRect(QPoint(x, y), placed.size));
      x += placed.size.width() + spacing();
      tallest = std::max(tallest, placed.size.height());
    }
    y += tallest + lineSpacing_;
  }
}
