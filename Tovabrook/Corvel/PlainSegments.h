#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// A two-part switch drawn as the desktop's small segmented control looks: the chosen label on a
// white cell in a faint track. It has no action of its own; its host hit-tests the cells.
struct PlainSegments {
  static constexpr double spacing = 2;
  static constexpr double padding = 2;
  static constexpr double cellPadding = 9;
  static constexpr double cellHeight = 18;

  std::vector<std::string> labels;
  int selected = 0;

  static QFont font(bool selected);
  // The cells, relative to the switch's top left.
  std::vector<QRectF> cells() const;
  QSizeF size() const;
  std::optional<int> cellAt(QPointF point) const;

  void paint(QPainter& painter, QPointF topLeft) const;
};
