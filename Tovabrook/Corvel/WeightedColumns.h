#pragma once

#include <vector>

#include <QLayout>
#include <QList>

// Side-by-side columns whose widths share the free width by weight, so that rows laid out with
// the same weights line up whatever their cells hold. Cells beyond the weights are neither
// measured nor placed; each cell stands at its column's leading edge, centred down the row.
class WeightedColumns : public QLayout {
  Q_OBJECT

 public:
  // The width the columns measure when nothing proposes one; margins come on top.
  static constexpr int unproposedWidth = 480;

  WeightedColumns(std::vector<double> weights, double spacing, QWidget* parent = nullptr);
  ~WeightedColumns() override;

  // The widths of the first `count` columns in `width`: the free width, the width less the
  // spacing between them and never below 0 (0 when it is not a number), shared by weight; every
  // width is 0 when the weights add up to nothing.
  static std::vector<double> widths(const std::vector<double>& weights, double spacing,
                                    double width, int count);
  std::vector<double> widths(double width, int count) const {
    return widths(weights_, spacing_, width, count);
  }

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  void setGeometry(const QRect& rect) override;
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

 private:
  // The cells that have a column.
  int placed() const;
  // The height a cell takes in a column of that width.
  static int cellHeight(QLayoutItem& item, int width);

  std::vector<double> weights_;
  double spacing_;
  QList<QLayoutItem*> items_;
};
