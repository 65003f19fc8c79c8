/*
 * Lays out rows of pieces as a table. The node measures the cells once when built, then uses those
 * widths and heights for both its size and its placing. Because item() copies the grid, nameCells
 * must run on the rows before that.
 */
#include "Sheets/SheetGrid.h"

#include <algorithm>
#include <memory>

namespace {

class GridNode final : public SheetItem::Node {
 public:
  explicit GridNode(SheetGrid grid) : grid_(std::move(grid)) {
    for (const auto& row : grid_.rows) {
      double height = 0;
      for (std::size_t column = 0; column < row.size(); ++column) {
        // Columns rise from 0, so one new entry is enough. Rows of widths 30, 50 and of width 40
        // give columns of 40 and 50.
        if (widths_.size() <= column) widths_.push_back(0);
        widths_[column] = std::max(widths_[column], row[column].size().width());
        height = std::max(height, row[column].size().height());
      }
      heights_.push_back(height);
    }
  }

  QSizeF size() const override {
    return {total(widths_, grid_.horizontalSpacing), total(heights_, grid_.verticalSpacing)};
  }

  std::vector<SheetItem::Placed> children(const QRectF& rect) const override {
    std::vector<SheetItem::Placed> placed;
    double y = rect.top();
    for (std::size_t r = 0; r < grid_.rows.size(); ++r) {
      double x = rect.left();
      for (std::size_t column = 0; column < grid_.rows[r].size(); ++column) {
        // Slots keep their measured size even when `rect` is larger; spare room stays at the right
        // and bottom.
        const QRectF slot(x, y, widths_[column], heights_[r]);
        placed.push_back(
            {grid_.rows[r][column], grid_.rows[r][column].placedIn(slot, alignmentOf(column))});
        x += widths_[column] + grid_.horizontalSpacing;
      }
      y += heights_[r] + grid_.verticalSpacing;
    }
    return placed;
  }

 private:
  static double total(const std::vector<double>& lengths, double spacing) {
    // Without this, size() - 1 would wrap round to a huge number.
    if (lengths.empty()) return 0;
    double sum = spacing * static_cast<double>(lengths.size() - 1);
    for (const double length : lengths) sum += length;
    return sum;
  }
  Qt::Alignment alignmentOf(std::size_t column) const {
    const auto found = grid_.columnAlignments.find(column);
    if (found == grid_.columnAlignments.end()) return grid_.alignment;
    // Only the horizontal part is replaced: a centred grid with AlignLeft for a column still
    // centres that column vertically.
    return (grid_.alignment & Qt::AlignVertical_Mask) | (found->second & Qt::AlignHorizontal_Mask);
  }

  SheetGrid grid_;
  std::vector<double> widths_;
  std::vector<double> heights_;
};

}  // namespace

SheetItem SheetGrid::item() const { return SheetItem(std::make_shared<GridNode>(*this)); }

void SheetGrid::nameCells(std::vector<std::vector<SheetItem>>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t k = 0; k < rows[r].size(); ++k)
      rows[r][k] = rows[r][k].named("grid-cell." + std::to_string(r) + "." + std::to_string(k));
}
