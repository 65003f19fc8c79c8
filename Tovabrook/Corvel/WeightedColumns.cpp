/*
 * Measures and places a row of cells from one calculation: heightForWidth() and setGeometry() both
 * take their columns from widths() and walk the first placed() cells, so the two agree on which
 * cells count. The layout owns the items in items_ until takeAt() hands one over. Both size hints
 * go through heightForWidth(), so a change to cellHeight() reaches them too.
 */
#include "Corvel/WeightedColumns.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

WeightedColumns::WeightedColumns(std::vector<double> weights, double spacing, QWidget* parent)
    : QLayout(parent), weights_(std::move(weights)), spacing_(spacing) {
  setContentsMargins(0, 0, 0, 0);
}

// takeAt(0) gives null once the list is empty, which ends the loop. Deleting a widget's item
// leaves the widget itself alone.
WeightedColumns::~WeightedColumns() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

std::vector<double> WeightedColumns::widths(const std::vector<double>& weights, double spacing,
                                            double width, int count) {
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge unsigned
  // number.
  const std::size_t n = std::min(weights.size(), static_cast<std::size_t>(std::max(count, 0)));
  const std::vector<double> taken(weights.begin(), weights.begin() + static_cast<long>(n));
  const double total = std::accumulate(taken.begin(), taken.end(), 0.0);
  const double between = spacing * static_cast<double>(n > 0 ? n - 1 : 0);
  // max() keeps a NaN as it is, so a width that is not a number is caught first.
  const double free = std::isnan(width) ? 0 : std::max(0.0, width - between);
  std::vector<double> result;
  // Weights 1 and 2 in a width of 100 with spacing 10 leave 90 free, giving 30 and 60.
  for (const double weight : taken) result.push_back(total > 0 ? weight * free / total : 0);
  return result;
}

void WeightedColumns::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* WeightedColumns::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* WeightedColumns::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int WeightedColumns::placed() const {
  return std::min(static_cast<int>(items_.size()), static_cast<int>(weights_.size()));
}

int WeightedColumns::cellHeight(QLayoutItem& item, int width) {
  return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
}

int WeightedColumns::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  const int inner = width - margins.left() - margins.right();
  const std::vector<double> columns = widths(inner, placed());
  int tallest = 0;
  // Rounds down because setGeometry() may place a column at its floor or wider, so wrapping text
  // is not measured too short.
  for (std::size_t i = 0; i < columns.size(); ++i)
    tallest = std::max(tallest, cellHeight(*items_.at(static_cast<int>(i)),
                                           static_cast<int>(std::floor(columns[i]))));
  return tallest + margins.top() + margins.bottom();
}

QSize WeightedColumns::sizeHint() const {
  const QMargins margins = contentsMargins();
  const int width = unproposedWidth + margins.left() + margins.right();
  return {width, heightForWidth(width)};
}

QSize WeightedColumns::minimumSize() const {
  const QMargins margins = contentsMargins();
  return {margins.left() + margins.right(), sizeHint().height()};
}

void WeightedColumns::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const QRect inner = rect.marginsRemoved(contentsMargins());
  const std::vector<double> columns = widths(inner.width(), placed());
  double x = inner.left();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    QLayoutItem& item = *items_.at(static_cast<int>(i));
    // Rounds the edges, not the widths, so fractions do not pile up: from 0, three columns of
    // 33.33 without spacing end at 33, 67 and 100.
    const int left = static_cast<int>(std::round(x));
    const int width = static_cast<int>(std::round(x + columns[i])) - left;
    const int height = std::min(inner.height(), cellHeight(item, width));
    const int top = inner.top() + (inner.height() - height) / 2;
    item.setGeometry(QRect(left, top, width, height));
    x += columns[i] + spacing_;
  }
}
