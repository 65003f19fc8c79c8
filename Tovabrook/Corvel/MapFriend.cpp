#include "Corvel/MapFriend.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPen>
#include <QString>

#include "Animations/DoneBurst.h"
#include "Animations/WakeUp.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/DashedPen.h"
#include "Paint/InsideBorder.h"
#include "Paint/TransparencyLayer.h"
#include "Style/Theme.h"
#include "Text/ArtFonts.h"
#include "Text/TextLine.h"
#include "View/CharacterFrames.h"
#include "View/CharacterView.h"

namespace {

constexpr double groupPadding = 4;
constexpr double ringGrowth = 4;
constexpr double ringRadius = 8;
constexpr double ringBorder = 2;
constexpr double tagGap = 3;
// Dorm friends lie lower in their beds, so their tags sit lower too.
constexpr double dormTagGap = 9;
constexpr double tagPaddingAcross = 4;
constexpr double tagPaddingDown = 0.5;
constexpr double tagRadius = 5;
constexpr double tagMaxWidth = 58;
// The burst's sparkles fly out to 0.65 of the character's size.
constexpr double burstRadius = 0.65 * MapFriend::characterSize;
// Room round the column for what the animations throw beyond it.
constexpr double overflowRoom = 40;

QString qt(const std::string& text) { return QString::fromStdString(text); }

bool playing(std::optional<double> start, double duration, double t) {
  return start && t >= *start && t - *start < duration;
}

}  // namespace

QRectF MapFriend::characterFrame() {
  return {(width - characterSize) / 2, groupPadding, characterSize, characterSize};
}

QRectF MapFriend::ringRect() {
  return characterFrame().adjusted(-ringGrowth, -ringGrowth, ringGrowth, ringGrowth);
}

QFont MapFriend::tagFont() {
  return ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::semibold, 8.5);
}

const QColor& MapFriend::plum() {
  static const QColor colour = QColor::fromRgbF(59 / 255.0f, 42 / 255.0f, 51 / 255.0f);
  return colour;
}

std::string MapFriend::tagText() const {
  return QFontMetricsF(tagFont())
      .elidedText(qt(friendRecord.name), Qt::ElideRight, tagMaxWidth - 2 * tagPaddingAcross)
      .toStdString();
}

QRectF MapFriend::tagRect() const {
  const QFontMetricsF metrics(tagFont());
  // A name too long takes the whole width and is cut there.
  const double tagWidth = std::min(
      metrics.horizontalAdvance(qt(friendRecord.name)) + 2 * tagPaddingAcross, tagMaxWidth);
  const double gap = place == CorvelPlace::dorm && !walking ? dormTagGap : tagGap;
  return {(width - tagWidth) / 2, characterSize + 2 * groupPadding + gap, tagWidth,
          metrics.height() + 2 * tagPaddingDown};
}

ArtContent MapFriend::content(CharacterFrames* frames) const {
  const CharacterView view(friendRecord.character, friendRecord.state, characterSize);
  const bool mirrored = facingLeft;
  const double lift = hop;
  const std::optional<double> burst = celebrating;
  const std::optional<double> wake = waking;
  const ArtContent character{
      [view, mirrored, lift, frames, burst, wake](QPainter& painter, const QRectF& frame, double t,
                                                  const ArtEnvironment& environment) {
        painter.save();
        painter.translate(0, -lift);
        if (mirrored) {
          painter.translate(frame.center().x(), 0);
          painter.scale(-1, 1);
          painter.translate(-frame.center().x(), 0);
        }
        // The wrapping animations carry the character through poses it passes once.
        const bool carried =
            playing(burst, DoneBurst::duration, t) || playing(wake, WakeUp::duration, t);
        view.paint(painter, frame.topLeft(), t, environment, carried ? nullptr : frames);
        painter.restore();
      },
      [view, frames](const ArtEnvironment& environment, double after, double frameInterval) {
        return frames ? frames->nextChange(view, environment, after, frameInterval)
                      : CharacterView::nextUpdate(environment, after, frameInterval);
      }};
  return DoneBurst{celebrating, burstRadius}.around(
      WakeUp{waking, characterSize}.around(character));
}

void MapFriend::paint(QPainter& painter, QPointF topLeft, double t,
                      const ArtEnvironment& environment, CharacterFrames* frames) const {
  painter.save();
  painter.translate(topLeft);
  if (friendRecord.stripOut) {
    const QRectF bounds = QRectF(QPointF(0, 0), box)
                              .adjusted(-overflowRoom, -overflowRoom, overflowRoom, overflowRoom);
    TransparencyLayer::paint(painter, bounds, offStripOpacity,
                             [&](QPainter& layer) { paintColumn(layer, t, environment, frames); });
  } else {
    paintColumn(painter, t, environment, frames);
  }
  painter.restore();
}

void MapFriend::paintColumn(QPainter& painter, double t, const ArtEnvironment& environment,
                            CharacterFrames* frames) const {
  painter.setRenderHint(QPainter::Antialiasing);
  if (selected) {
    const QRectF ring = ringRect();
    QColor fill = Qt::white;
    fill.setAlphaF(0.45f);
    painter.fillPath(continuousRoundedRect(ring, ringRadius), fill);
    QPen dashes = InsideBorder::pen(Theme::accent(), ringBorder);
    setDashesInPoints(dashes, {4, 3});
    const double inset = ringBorder / 2;
    painter.strokePath(
        continuousRoundedRect(ring.adjusted(inset, inset, -inset, -inset), ringRadius - inset),
        dashes);
  }

  content(frames).paint(painter, characterFrame(), t, environment);

  const QRectF tag = tagRect();
  painter.fillPath(continuousRoundedRect(tag, tagRadius), darkTag() ? plum() : QColor(Qt::white));
  drawTextLine(painter, tagText(), tagFont(), darkTag() ? QColor(Qt::white) : plum(),
               tag.adjusted(tagPaddingAcross, tagPaddingDown, -tagPaddingAcross, -tagPaddingDown),
               Qt::AlignCenter);
}
