/*
 * Measures and paints a small badge: a few faces or a symbol, a line of text, and a number at the
 * top right corner once anyone waits. size() and the painters build on the same text, font and
 * facesWidth(), so a frame made from size() fits what is centred in it. update() swaps the badge
 * and notes the moment the waiting number rose, which paint() turns into a short bump before it
 * hands over to the theme's look. The times given to both have to come from one clock.
 */
#include "Strip/Picture/StripFoldBadge.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFontMetricsF>
#include <QString>

#include "Characters/CharacterAssignment.h"
#include "Motion/Motion.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/ShadowLayer.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "State/CorvelState.h"
#include "Strip/StripFold.h"
#include "Style/ThemeFont.h"
#include "Symbols/Symbols.h"
#include "View/CharacterView.h"

namespace {

constexpr double height = 38;
constexpr double padding = 12;
constexpr double spacing = 6;
constexpr double faceSize = 16;
constexpr double faceOverlap = 6;
constexpr double plainSymbolWidth = 20;
constexpr double cornerSide = 20;
constexpr double cornerShift = 7;
// The corner number may shrink to this share of its size to fit.
constexpr double smallestTextScale = 0.6;
constexpr double pulsePeriod = 1.2;

const QColor plainCornerText(122, 82, 0);
const QColor plainCornerFill(255, 244, 214);
const QColor plainCornerBorder(240, 213, 138);
const QColor dessertBorder(234, 223, 228);

// The width the faces take: each overlaps the one before.
double facesWidth(AppTheme theme, std::size_t characters) {
  if (theme == AppTheme::serious) return plainSymbolWidth;
  // Zero has to leave before the subtraction below, which would wrap round for an unsigned count.
  if (characters == 0) return 0;
  // One face takes 16, two take 26 and three 36; from four on the width stays that of three, the
  // most that paintDessert() draws.
  if (characters >= 4) return 36;
  return static_cast<double>(characters - 1) * (faceSize - faceOverlap) + faceSize;
}

QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One line of text centred on `centre`, shrunk to `width` when it is wider, down to 60 %.
void drawLine(QPainter& painter, std::string_view text, const QFont& font, QPointF centre,
              std::optional<double> width, const QColor& colour) {
  const QFontMetricsF metrics(font);
  const QString line = qt(text);
  const double natural = metrics.horizontalAdvance(line);
  const double fit =
      width && natural > *width ? std::max(*width / natural, smallestTextScale) : 1.0;
  painter.save();
  painter.translate(centre);
  painter.scale(fit, fit);
  painter.setFont(font);
  painter.setPen(colour);
  // This baseline centres the line's height: with an ascent of 12 and a descent of 4 it lies 4
  // below the centre, and the text spans from 8 above to 8 below.
  painter.drawText(QPointF(-natural / 2, (metrics.ascent() - metrics.descent()) / 2), line);
  painter.restore();
}

// Hermite segments through the keys, still at both ends.
double smoothThrough(const std::array<double, 4>& values, double step, double elapsed) {
  const double position = std::clamp(elapsed / step, 0.0, 3.0);
  // At the very end the position is 3; holding the segment at 2 gives u = 1 there instead of a
  // read past the last value.
  const auto segment = std::min<std::size_t>(static_cast<std::size_t>(position), 2);
  const double u = position - static_cast<double>(segment);
  // An inner key's slope is half the difference of its neighbours, shared by the segments on both
  // sides, so the curve passes the key without a kink.
  const auto slope = [&](std::size_t i) {
    if (i == 0 || i == 3) return 0.0;
    return (values[i + 1] - values[i - 1]) / 2;
  };
  const double u2 = u * u;
  const double u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * values[segment] + (u3 - 2 * u2 + u) * slope(segment) +
         (-2 * u3 + 3 * u2) * values[segment + 1] + (u3 - u2) * slope(segment + 1);
}

}  // namespace

StripFoldBadge::StripFoldBadge(StripBadge badge, AppTheme theme, double scale)
    : badge_(std::move(badge)), theme_(theme), scale_(scale) {}

void StripFoldBadge::update(const StripBadge& badge, double now,
                            const ArtEnvironment& environment) {
  // Compared before the old badge is overwritten. A number that falls or stays starts nothing and
  // leaves a running bump alone.
  const bool rises = badge.waiting > badge_.waiting;
  badge_ = badge;
  if (!rises || theme_ != AppTheme::dessert || environment.reduceMotion) return;
  ++bumps_;
  bumpStart_ = now;
}

double StripFoldBadge::bumpScale(double elapsed) {
  if (elapsed <= 0 || elapsed >= bumpDuration) return 1;
  // Three equal steps go up to 1.18, down to 0.95 and back to 1. Halfway through the first the
  // scale is about 1.093.
  return smoothThrough({1, 1.18, 0.95, 1.0}, bumpDuration / 3, elapsed);
}

TimelineMode StripFoldBadge::pulseTimeline(const ArtEnvironment& environment) {
  return TimelineMode::perFrame(1.0 / 30, environment.paused);
}

QFont StripFoldBadge::font(AppTheme theme, double scale) {
  return themeFont(
      theme, 12 * scale,
      theme == AppTheme::dessert ? ArtFonts::Weight::bold : ArtFonts::Weight::semibold);
}

StripFoldBadge::Measure StripFoldBadge::measure(AppTheme theme, double scale) {
  // The returned function holds the metrics itself, so the font is set up once for many texts and
  // the function may outlive this call.
  return [metrics = QFontMetricsF(font(theme, scale))](std::string_view text) {
    return metrics.horizontalAdvance(qt(text));
  };
}

Size StripFoldBadge::size(const StripBadge& badge, AppTheme theme, double scale,
                          const Measure& measure) {
  const std::string text =
      StripFold::badgeText(badge.total, badge.waiting, theme, Localizer::current());
  const double faces = facesWidth(theme, badge.characters.size());
  // At scale 1, three faces and a text of 50.3 give 24 + 51 + 6 + 36 = 117. The text's width is
  // not multiplied by the scale, since its font already is.
  const double width =
      std::ceil(padding * 2 * scale + std::ceil(measure(text)) + spacing * scale + faces * scale);
  // At least as wide as high, so that the round ends of a short badge still have their full
  // radius.
  return {std::max(height * scale, width), height * scale};
}

Size StripFoldBadge::size(const StripBadge& badge, AppTheme theme, double scale) {
  return size(badge, theme, scale, measure(theme, scale));
}

std::string StripFoldBadge::accessibilityLabel(const StripBadge& badge, AppTheme theme,
                                               const Localizer& localizer) {
  return StripFold::accessibilityText(badge.total, badge.waiting, theme, localizer);
}

std::string StripFoldBadge::text() const {
  return StripFold::badgeText(badge_.total, badge_.waiting, theme_, Localizer::current());
}

void StripFoldBadge::paint(QPainter& painter, const QRectF& frame, double t,
                           const ArtEnvironment& environment) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Once the bump is over bumpScale() gives 1, so a start long past changes nothing.
  if (bumpStart_) {
    const double bump = bumpScale(t - *bumpStart_);
    painter.translate(frame.center());
    painter.scale(bump, bump);
    painter.translate(-frame.center());
  }
  if (theme_ == AppTheme::dessert)
    paintDessert(painter, frame, t, environment);
  else
    paintPlain(painter, frame);
  painter.restore();
}

void StripFoldBadge::paintPlain(QPainter& painter, const QRectF& frame) const {
  const double s = scale_;
  const QPainterPath shape = continuousRoundedRect(frame, 8 * s);
  painter.fillPath(shape, Qt::white);
  // Half a point in, with the radius less by the same, a pen of 1 lies wholly inside the frame.
  painter.strokePath(continuousRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 8 * s - 0.5),
                     QPen(Colour::srgb(SeriousPalette::borderHex), 1));

  const QFont textFont = font(theme_, s);
  const std::string line = text();
  const double textWidth = QFontMetricsF(textFont).horizontalAdvance(qt(line));
  const double symbolWidth = plainSymbolWidth * s;
  // Symbol, gap and text are centred as one group, so a frame wider than needed leaves equal room
  // on both sides.
  const double left = frame.center().x() - (symbolWidth + spacing * s + textWidth) / 2;
  const double middle = frame.center().y();
  Symbols::paint(painter, "person.2", QRectF(left, middle - 8 * s, symbolWidth, 16 * s),
                 Colour::srgb(SeriousPalette::secondaryHex));
  drawLine(painter, line, textFont, {left + symbolWidth + spacing * s + textWidth / 2, middle},
           std::nullopt, Colour::srgb(SeriousPalette::textHex));

  if (badge_.waiting < 1) return;
  // At scale 1 the circle stands out 7 beyond the top and right edges, so the host has to leave
  // room round the frame.
  const QRectF corner(frame.right() - cornerSide * s + cornerShift * s,
                      frame.top() - cornerShift * s, cornerSide * s, cornerSide * s);
  painter.setPen(Qt::NoPen);
  painter.setBrush(plainCornerFill);
  painter.drawEllipse(corner);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(plainCornerBorder, 1));
  painter.drawEllipse(corner.adjusted(0.5, 0.5, -0.5, -0.5));
  drawLine(painter, std::to_string(badge_.waiting),
           themeFont(theme_, 11 * s, ArtFonts::Weight::semibold), corner.center(), corner.width(),
           plainCornerText);
}

void StripFoldBadge::paintDessert(QPainter& painter, const QRectF& frame, double t,
                                  const ArtEnvironment& environment) const {
  const double s = scale_;
  // Only the capsule goes through this shadow layer; faces, text and number are drawn on top
  // afterwards and add nothing to its shadow.
  ShadowLayer::paint(
      painter, frame,
      [&](QPainter& layer) {
        layer.setRenderHint(QPainter::Antialiasing);
        layer.fillPath(continuousRoundedRect(frame, frame.height() / 2), Palette::tagBackground());
        layer.strokePath(
            continuousRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), frame.height() / 2 - 0.5),
            QPen(dessertBorder, 1));
      },
      Palette::stickerShadow(), 3, QPointF(0, 2), environment.surface);

  const QFont textFont = font(theme_, s);
  const std::string line = text();
  const double textWidth = QFontMetricsF(textFont).horizontalAdvance(qt(line));
  const std::size_t shown = std::min<std::size_t>(badge_.characters.size(), 3);
  const double faces = facesWidth(theme_, shown) * s;
  const double left = frame.center().x() - (faces + spacing * s + textWidth) / 2;
  const double middle = frame.center().y();

  // A copy, so that the faces are calm whatever the caller's setting is.
  ArtEnvironment calm = environment;
  calm.calmMotion = true;
  for (std::size_t i = 0; i < shown; ++i) {
    const CharacterView face({badge_.characters[i], 0}, CorvelState::unknown(), faceSize * s);
    face.paint(
        painter,
        {left + static_cast<double>(i) * (faceSize - faceOverlap) * s, middle - faceSize * s / 2},
        t, calm);
  }
  drawLine(painter, line, textFont, {left + faces + spacing * s + textWidth / 2, middle},
           std::nullopt, Palette::ink());

  if (badge_.waiting < 1) return;
  const QRectF corner(frame.right() - cornerSide * s + cornerShift * s,
                      frame.top() - cornerShift * s, cornerSide * s, cornerSide * s);
  const QPointF centre = corner.center();
  const double radius = corner.width() / 2;
  painter.setPen(Qt::NoPen);
  if (!environment.reduceMotion) {
    // At a pulse of 0.5 the ring has 1.4 times the disc's radius and an alpha of 0.225; towards 1
    // it grows to 1.8 times and fades out. It is drawn before the disc, which covers its middle.
    const double pulse = Motion::phase(t, pulsePeriod);
    QColor ring = Palette::needYellow();
    ring.setAlphaF(static_cast<float>(0.45 * (1 - pulse)));
    painter.setBrush(ring);
    painter.drawEllipse(centre, radius * (1 + 0.8 * pulse), radius * (1 + 0.8 * pulse));
  }
  painter.setBrush(Palette::needYellow());
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Palette::ink(), 2));
  painter.drawEllipse(centre, radius - 1, radius - 1);
  // The limit leaves room for the outline on both sides: 16 of the disc's 20 at scale 1.
  drawLine(painter, std::to_string(badge_.waiting),
           themeFont(theme_, 11 * s, ArtFonts::Weight::heavy), centre, corner.width() - 4 * s,
           Palette::ink());
}
