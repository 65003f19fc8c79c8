/*
 * Measures and paints a one-line bubble with an optional tail and count. A caller laying bubbles
 * out asks size() for the room a text needs, while paint() takes its frame from frameSize(), which
 * honours a fixed width. Both measure in the font that paint() draws with, so a change of font or
 * padding concerns both. The whole drawing is one callback, handed to a shadow layer together with
 * reach(), the area meant to enclose it.
 */
#include "Strip/Picture/SpeechBubble.h"

#include <cmath>

#include <QFontMetricsF>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/RoundPen.h"
#include "Paint/ShadowLayer.h"
#include "Palette/Palette.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "Text/TextLine.h"

namespace {

constexpr double verticalPadding = 5;
constexpr double horizontalPadding = 9;
// The measured size leaves 10 on each side, a point more than a hugging bubble pads.
constexpr double measuredPaddingX = 20;
constexpr double borderWidth = 2;
constexpr double tailWidth = 12;
constexpr double tailHeight = 9;
// The tail's frame sits this far below the bubble's bottom, so that its tip meets the anchor.
constexpr double tailDrop = 6;
constexpr double countPaddingX = 5;
constexpr double countPaddingY = 1.5;
constexpr double countBorderWidth = 1.5;
constexpr double countShiftX = 6;
constexpr double countShiftY = -9;
constexpr double shadowRadius = 3;
constexpr QPointF shadowOffset(0, 2);

std::string countText(int more) { return "+" + std::to_string(more); }

// The capsule of `rect`, filled, with its border stroked inside.
void capsule(QPainter& painter, const QRectF& rect, const QColor& fill, double border) {
  // Half the height as radius makes round ends. The stroke runs half its width inside the edge, so
  // its outer side lands on the rect: a capsule 25 high with a border of 2 is stroked along one 23
  // high.
  painter.fillPath(continuousRoundedRect(rect, rect.height() / 2), fill);
  const double inset = border / 2;
  const QRectF inside = rect.adjusted(inset, inset, -inset, -inset);
  painter.strokePath(continuousRoundedRect(inside, inside.height() / 2),
                     QPen(Theme::ink(), border));
}

}  // namespace

QPainterPath SpeechBubble::tailPath() {
  QPainterPath path;
  path.moveTo(0, 0);
  path.lineTo(tailWidth / 2, tailHeight);
  path.lineTo(tailWidth, 0);
  return path;
}

QFont SpeechBubble::font() { return themeFont(AppTheme::dessert, 12, ArtFonts::Weight::heavy); }

QFont SpeechBubble::countFont() {
  return themeFont(AppTheme::dessert, 10, ArtFonts::Weight::heavy);
}

QSizeF SpeechBubble::size(std::string_view text, const TextMeasure& measure) {
  const QSizeF measured = measure(text, font());
  // A text measured at 41.3 × 14.2 gives 42 + 20 by 15 + 10, so 62 × 25.
  return {std::ceil(measured.width()) + measuredPaddingX,
          std::ceil(measured.height()) + 2 * verticalPadding};
}

QSizeF SpeechBubble::frameSize() const {
  const QSizeF measured = TextMetrics::measured(text, font());
  // The measured width is not rounded up here: 41.3 gives 59.3 where size() gives 62. A set width
  // is taken as it is, even when the text is wider.
  return {width ? *width : measured.width() + 2 * horizontalPadding,
          std::ceil(measured.height()) + 2 * verticalPadding};
}

QRectF SpeechBubble::countRect(const QSizeF& bubble, const TextMeasure& measure) const {
  if (more < 1) return {};
  const QSizeF measured = measure(countText(more), countFont());
  const QSizeF count(measured.width() + 2 * countPaddingX, measured.height() + 2 * countPaddingY);
  // The right edge stands 6 beyond the bubble's, so a longer count grows to the left; the top lies
  // 9 above the bubble's.
  return {QPointF(bubble.width() - count.width() + countShiftX, countShiftY), count};
}

QRectF SpeechBubble::reach(QPointF topLeft) const {
  const QSizeF own = frameSize();
  QRectF all(topLeft, own);
  if (tailX) {
    // The tail's tip lies 6 below the bubble's bottom. This strip covers the part under the
    // bubble, with 2 spare at the sides and below the tip for the pen.
    all = all.united(QRectF(topLeft.x() + *tailX - tailWidth / 2 - borderWidth,
                            topLeft.y() + own.height(), tailWidth + 2 * borderWidth,
                            tailDrop + borderWidth));
  }
  if (more >= 1) all = all.united(countRect(own).translated(topLeft));
  return all;
}

std::string SpeechBubble::key() const {
  const auto number = [](std::optional<double> value) {
    // Seventeen significant digits tell two different doubles apart, so the slightest move of the
    // tail gives a new key.
    return value ? QString::number(*value, 'g', 17).toStdString() : std::string("-");
  };
  return text + '\n' + (attention ? "!" : ".") + std::to_string(more) + '|' + number(tailX) + '|' +
         number(width);
}

void SpeechBubble::paint(QPainter& painter, QPointF topLeft, ShadowLayer::Kept* kept,
                         Surface surface) const {
  const QSizeF own = frameSize();
  const QRectF frame(topLeft, own);
  const QColor fill = attention ? Theme::attention() : Theme::paper();
  const DeviceGroup::Operations drawing = [&](QPainter& layer) {
    layer.setRenderHint(QPainter::Antialiasing);
    capsule(layer, frame, fill, borderWidth);
    drawTextLine(layer, text, font(), Theme::ink(),
                 frame.adjusted(0, verticalPadding, 0, -verticalPadding), Qt::AlignCenter);
    if (tailX) {
      layer.save();
      layer.translate(frame.left() + *tailX - tailWidth / 2,
                      frame.bottom() - tailHeight + tailDrop);
      const QPainterPath tail = tailPath();
      QPainterPath closed = tail;
      closed.closeSubpath();
      // The fill starts 3 above the bottom and so covers the border of 2 there, joining tail and
      // bubble; the stroke follows the open path, which leaves no line across the joint.
      layer.fillPath(closed, fill);
      layer.strokePath(tail, roundPen(Theme::ink(), borderWidth));
      layer.restore();
    }
    if (more >= 1) {
      const QRectF count = countRect(own).translated(topLeft);
      capsule(layer, count, Theme::paper(), countBorderWidth);
      drawTextLine(layer, countText(more), countFont(), Theme::ink(), count, Qt::AlignCenter);
    }
  };
  if (kept) {
    // The key holds the bubble's place too, since the kept pixels stand where they were drawn.
    kept->paint(painter,
                key() + '|' + QString::number(topLeft.x(), 'g', 17).toStdString() + ',' +
                    QString::number(topLeft.y(), 'g', 17).toStdString(),
                reach(topLeft), drawing, Palette::stickerShadow(), shadowRadius, shadowOffset,
                surface);
    return;
  }
  ShadowLayer::paint(painter, reach(topLeft), drawing, Palette::stickerShadow(), shadowRadius,
                     shadowOffset, surface);
}
