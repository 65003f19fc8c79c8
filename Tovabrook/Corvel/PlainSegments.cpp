/*
 * Measures, hit-tests and paints a segmented switch from one cell computation, so the three agree.
 * Nothing is cached: cells works from labels and selected on each call, and because the chosen
 * label is measured in a heavier font, a new selection can shift the cells after it.
 */
#include "Corvel/PlainSegments.h"

#include <QFontMetricsF>
#include <QString>

#include "Paint/ContinuousRoundedRect.h"
#include "Text/ArtFonts.h"
#include "Text/TextLine.h"

QFont PlainSegments::font(bool selected) {
  return ArtFonts::font(ArtFonts::Design::standard,
                        selected ? ArtFonts::Weight::semibold : ArtFonts::Weight::regular, 11);
}

std::vector<QRectF> PlainSegments::cells() const {
  std::vector<QRectF> result;
  double x = padding;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double text = QFontMetricsF(font(static_cast<int>(i) == selected))
                            .horizontalAdvance(QString::fromStdString(labels[i]));
    // A first label 30 wide gives a cell from x 2 to 50, and the next cell starts at 52.
    const QRectF cell(x, padding, text + 2 * cellPadding, cellHeight);
    result.push_back(cell);
    x = cell.right() + spacing;
  }
  return result;
}

QSizeF PlainSegments::size() const {
  const std::vector<QRectF> all = cells();
  // Without labels the switch is just its padding wide, 4 by 22.
  const double right = all.empty() ? padding : all.back().right();
  return {right + padding, cellHeight + 2 * padding};
}

std::optional<int> PlainSegments::cellAt(QPointF point) const {
  const std::vector<QRectF> all = cells();
  // Each cell grows by half the spacing sideways and by the padding up and down, so neighbours
  // meet and no dead strip lies between them.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].adjusted(-spacing / 2, -padding, spacing / 2, padding).contains(point))
      return static_cast<int>(i);
  return std::nullopt;
}

void PlainSegments::paint(QPainter& painter, QPointF topLeft) const {
  painter.save();
  painter.translate(topLeft);
  painter.setPen(Qt::NoPen);
  painter.fillPath(continuousRoundedRect(QRectF(QPointF(0, 0), size()), 7),
                   QColor::fromRgbF(0, 0, 0, 0.08f));
  const std::vector<QRectF> all = cells();
  const QColor label = QColor::fromRgbF(0, 0, 0, 0.85f);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const bool chosen = static_cast<int>(i) == selected;
    if (chosen) {
      const QPainterPath cell = continuousRoundedRect(all[i], 5);
      // Painted before the white cell, so only a thin lower edge of it shows, as a shadow.
      painter.fillPath(cell.translated(0, 0.5), QColor::fromRgbF(0, 0, 0, 0.15f));
      painter.fillPath(cell, Qt::white);
    }
    drawTextLine(painter, labels[i], font(chosen), label, all[i], Qt::AlignCenter);
  }
  painter.restore();
}
