/*
 * Places pieces in one shared rectangle, in list order, so later ones cover earlier ones. Position
 * comes from the common alignment, and a piece that stretches fills the rectangle instead.
 */
#include "Sheets/SheetLayers.h"

#include <algorithm>
#include <memory>

namespace {

class LayersNode final : public SheetItem::Node {
 public:
  LayersNode(Qt::Alignment alignment, std::vector<SheetItem> items)
      : alignment_(alignment), items_(std::move(items)) {}

  QSizeF size() const override {
    QSizeF largest;
    // A default QSizeF is -1 by -1, so the first item replaces it. Width and height grow
    // separately: 100 by 20 and 40 by 60 give 100 by 60.
    for (const SheetItem& item : items_) largest = largest.expandedTo(item.size());
    return largest;
  }
  Qt::Orientations stretches() const override {
    Qt::Orientations along;
    for (const SheetItem& item : items_) along |= item.stretches();
    return along;
  }
  std::vector<SheetItem::Placed> children(const QRectF& rect) const override {
    std::vector<SheetItem::Placed> placed;
    for (const SheetItem& item : items_) placed.push_back({item, item.placedIn(rect, alignment_)});
    return placed;
  }

 private:
  Qt::Alignment alignment_;
  std::vector<SheetItem> items_;
};

}  // namespace

namespace SheetLayers {

SheetItem stacked(Qt::Alignment alignment, std::vector<SheetItem> items) {
  return SheetItem(std::make_shared<LayersNode>(alignment, std::move(items)));
}

}  // namespace SheetLayers
