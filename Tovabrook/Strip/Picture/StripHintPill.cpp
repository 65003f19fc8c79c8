/*
 * Sizes and draws a small pill with a symbol above one line of text. size measures the text to
 * give the frame the pill would like, up to a limit; paint accepts any frame and lets fitted
 * squeeze the text into it. Both take their font from the same theme and scale, so measured and
 * drawn text agree. The background is drawn apart from the symbol and text, so that it alone can
 * be kept between paints.
 */
#include "Strip/Picture/StripHintPill.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QString>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/ShadowLayer.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "Symbols/Symbols.h"
#include "Text/TextLine.h"

namespace {

constexpr double smallestShrink = 0.7;

ArtFonts::Weight weightOf(AppTheme theme) {
  return theme == AppTheme::serious ? ArtFonts::Weight::semibold : ArtFonts::Weight::bold;
}

QString qt(std::string_view text) {
  // The length is passed along because a string_view need not end in a zero byte.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

double StripHintPill::fontSize(double scale) { return std::max(10 * scale, 9.0); }

QFont StripHintPill::font(AppTheme theme, double scale) {
  return themeFont(theme, fontSize(scale), weightOf(theme));
}

Size StripHintPill::size(std::string_view text, AppTheme theme, double scale,
                         const TextMeasure& measure) {
  // Rounded up before the padding is added. At scale 1 a text 30.2 wide gives 31 + 14 = 45, while
  // one 70 wide would give 84 and is held to 60.
  const double width = std::ceil(measure(text, font(theme, scale)).width()) + 14 * scale;
  return {std::min(width, 64 * scale - 4), 32 * scale};
}

StripHintPill::FittedText StripHintPill::fitted(double width) const {
  const QFont shown = font(theme, scale);
  const QFontMetricsF metrics(shown);
  const double natural = metrics.horizontalAdvance(qt(text));
  if (natural <= width) return {text, 1};
  const double shrink = std::max(width / natural, smallestShrink);
  const QString elided = metrics.elidedText(qt(text), Qt::ElideRight, width / shrink);
  return {elided.toStdString(), shrink};
}

void StripHintPill::paint(QPainter& painter, const QRectF& frame, ShadowLayer::Kept* kept,
                          Surface surface) const {
  const bool plain = theme == AppTheme::serious;
  const double radius = (plain ? 8 : 10) * scale;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const auto background = [&](QPainter& layer) {
    layer.setRenderHint(QPainter::Antialiasing);
    QColor fill = plain ? QColor(Qt::white) : Theme::paper();
    if (!plain) fill.setAlphaF(0.95f);
    layer.fillPath(continuousRoundedRect(frame, radius), fill);
    const double border = plain ? 1 : 1.5;
    QColor line = plain ? Colour::srgb(SeriousPalette::borderHex) : Theme::ink();
    if (!plain) line.setAlphaF(0.8f);
    // Inset and radius give up the same half border, so the stroke's outer edge follows the edge
    // of the fill.
    const double inset = border / 2;
    layer.strokePath(
        continuousRoundedRect(frame.adjusted(inset, inset, -inset, -inset), radius - inset),
        QPen(line, border));
  };
  if (plain) {
    background(painter);
  } else if (kept) {
    // Seventeen digits tell any two different doubles apart, so the key changes with the slightest
    // change of frame or scale. The text is not in it because it is drawn afterwards, outside the
    // kept layer.
    const auto number = [](double value) { return QString::number(value, 'g', 17).toStdString(); };
    kept->paint(painter,
                number(frame.x()) + ',' + number(frame.y()) + ',' + number(frame.width()) + ',' +
                    number(frame.height()) + ',' + number(scale),
                frame, background, Palette::stickerShadow(), 2, QPointF(0, 1), surface);
  } else {
    ShadowLayer::paint(painter, frame, background, Palette::stickerShadow(), 2, QPointF(0, 1),
                       surface);
  }

  const double side = fontSize(scale);
  const QFont textFont = font(theme, scale);
  const double lineHeight = QFontMetricsF(textFont).height();
  // Symbol, a gap of 1 × scale and the text line are centred as one block: with 10, 1 and 12 it
  // starts 11.5 above the middle.
  const double top = frame.center().y() - (side + scale + lineHeight) / 2;
  Symbols::paint(painter, plain ? "eye.slash" : "moon.zzz.fill",
                 QRectF(frame.center().x() - side / 2, top, side, side),
                 plain ? Colour::srgb(SeriousPalette::secondaryHex) : Palette::sleepZ());

  const double room = std::max(frame.width() - 10 * scale, 0.0);
  const FittedText line = fitted(room);
  const QPointF centre(frame.center().x(), top + side + scale + lineHeight / 2);
  // The origin moves to the line's centre before scaling, so the text shrinks about its own
  // middle. Its box is widened by the same factor: 40 of room at 0.8 becomes 50, which is 40 again
  // once drawn.
  painter.translate(centre);
  painter.scale(line.shrink, line.shrink);
  const double width = room / line.shrink;
  drawTextLine(painter, line.text, textFont,
               plain ? Colour::srgb(SeriousPalette::textHex) : Theme::ink(),
               QRectF(-width / 2, -lineHeight / 2, width, lineHeight), Qt::AlignCenter);
  painter.restore();
}

std::string StripHintPill::help(const Localizer& localizer) { return localizer.tr("모두 보기"); }
