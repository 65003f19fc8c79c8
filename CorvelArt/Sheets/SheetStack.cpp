/*
 * Lays pieces in a row or column with one node type, in which length runs along the axis and
 * breadth across it. size() adds up the ideal lengths and gaps; children() compares that sum with
 * the room it is given and shares what is left among the stretching pieces. Spacers are handled
 * apart, since what they do depends on the stack that holds them.
 */
#include "Sheets/SheetStack.h"

#include <algorithm>
#include <memory>

namespace {

class SpacerNode final : public SheetItem::Node {
 public:
  explicit SpacerNode(double length) : length_(length) {}
  // The spacer doesn't know its stack's axis, so it gives its length for both; the stack leaves
  // the breadth out.
  QSizeF size() const override { return {length_, length_}; }
  bool isSpacer() const override { return true; }

 private:
  double length_;
};

class StackNode final : public SheetItem::Node {
 public:
  StackNode(Qt::Orientation axis, Qt::Alignment alignment, double spacing,
            std::vector<SheetItem> items)
      : axis_(axis), alignment_(alignment), spacing_(spacing), items_(std::move(items)) {}

  QSizeF size() const override {
    double along = 0;
    double across = 0;
    for (const SheetItem& item : items_) {
      along += length(item.size());
      // Counting a spacer here would make a row as high as its spacer is long.
      if (!item.node().isSpacer()) across = std::max(across, breadth(item.size()));
    }
    along += gaps();
    return axis_ == Qt::Horizontal ? QSizeF(along, across) : QSizeF(across, along);
  }

  Qt::Orientations stretches() const override {
    Qt::Orientations along;
    for (const SheetItem& item : items_) along |= stretchOf(item);
    return along;
  }

  std::vector<SheetItem::Placed> children(const QRectF& rect) const override {
    const QSizeF ideal = size();
    const double room = length(rect.size()) - length(ideal);
    const auto stretching = static_cast<double>(
        std::count_if(items_.begin(), items_.end(),
                      [this](const SheetItem& item) { return stretchOf(item).testFlag(axis_); }));
    // With 300 of room, an ideal of 240 and two stretching items, both grow by 30. When room is
    // short the share is 0, so items keep their ideal lengths and run past the end.
    const double share = room > 0 && stretching > 0 ? room / stretching : 0;

    std::vector<SheetItem::Placed> placed;
    double position = axis_ == Qt::Horizontal ? rect.left() : rect.top();
    for (const SheetItem& item : items_) {
      const bool grows = stretchOf(item).testFlag(axis_);
      const double itemLength = length(item.size()) + (grows ? share : 0);
      const QRectF slot = axis_ == Qt::Horizontal
                              ? QRectF(position, rect.top(), itemLength, rect.height())
                              : QRectF(rect.left(), position, rect.width(), itemLength);
      // A spacer's own stretches() is empty, so placedIn would leave it at its ideal size; it
      // takes the slot directly.
      QRectF taken = item.node().isSpacer() ? slot : item.placedIn(slot, alignment_);
      // Alignment counts only across the stack. Along it, the item gets exactly the position and
      // length worked out here.
      if (axis_ == Qt::Horizontal) {
        taken.moveLeft(position);
        taken.setWidth(itemLength);
      } else {
        taken.moveTop(position);
        taken.setHeight(itemLength);
      }
      placed.push_back({item, taken});
      // The spacing also stands on both sides of a spacer, in line with gaps(), which counts
      // spacers as items.
      position += itemLength + spacing_;
    }
    return placed;
  }

 private:
  double length(QSizeF size) const {
    return axis_ == Qt::Horizontal ? size.width() : size.height();
  }
  double breadth(QSizeF size) const {
    return axis_ == Qt::Horizontal ? size.height() : size.width();
  }
  double gaps() const {
    // The empty case is kept apart because size() - 1 is unsigned and would wrap.
    return items_.empty() ? 0 : spacing_ * static_cast<double>(items_.size() - 1);
  }
  Qt::Orientations stretchOf(const SheetItem& item) const {
    // A spacer is given this stack's axis, so a row holding one stretches sideways but not in
    // height.
    return item.node().isSpacer() ? Qt::Orientations(axis_) : item.stretches();
  }

  Qt::Orientation axis_;
  Qt::Alignment alignment_;
  double spacing_;
  std::vector<SheetItem> items_;
};

}  // namespace

namespace SheetStack {

SheetItem horizontal(Qt::Alignment alignment, double spacing, std::vector<SheetItem> items) {
  return SheetItem(
      std::make_shared<StackNode>(Qt::Horizontal, alignment, spacing, std::move(items)));
}

SheetItem vertical(Qt::Alignment alignment, double spacing, std::vector<SheetItem> items) {
  return SheetItem(std::make_shared<StackNode>(Qt::Vertical, alignment, spacing, std::move(items)));
}

SheetItem spacer(double minimumLength) {
  // The length is a minimum because a stack only ever adds a share to it.
  return SheetItem(std::make_shared<SpacerNode>(minimumLength));
}

}  // namespace SheetStack
