#include "Corvel/MapBubble.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QString>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/InsideBorder.h"
#include "Style/Theme.h"
#include "Text/ArtFonts.h"
#include "Text/TextLine.h"

namespace {

constexpr double paddingAcross = 5;
constexpr double paddingDown = 1;
constexpr double cornerRadius = 6;
constexpr double borderWidth = 1.2;

QString qt(const std::string& text) { return QString::fromStdString(text); }

double textRoom(double maxWidth) { return std::max(maxWidth - 2 * paddingAcross, 0.0); }

}  // namespace

std::optional<std::string> MapBubble::text(const Friend& friendRecord, CorvelPlace place,
                                           bool walking, const Localizer& localizer) {
  if (walking) {
    switch (place) {
      case CorvelPlace::workshop:
        return localizer.tr("작업실로 가는 중");
      case CorvelPlace::plaza:
        return localizer.tr("광장으로 가는 중");
      case CorvelPlace::dorm:
        return localizer.tr("숙소로 가는 중");
    }
  }
  if (place == CorvelPlace::dorm) return std::nullopt;
  // The detail comes from the agent: looked up as it is, never formatted.
  if (friendRecord.detail && !friendRecord.detail->empty())
    return localizer.lookup(*friendRecord.detail);
  return friendRecord.state.label(localizer);
}

QFont MapBubble::font() {
  return ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::regular, 9);
}

std::string MapBubble::shownText() const {
  return QFontMetricsF(font())
      .elidedText(qt(message), Qt::ElideRight, textRoom(maxWidth))
      .toStdString();
}

QRectF MapBubble::rect(QPointF bottomCentre) const {
  const QFontMetricsF metrics(font());
  // A line too long takes the whole width and is cut there.
  const double width =
      std::min(metrics.horizontalAdvance(qt(message)) + 2 * paddingAcross, maxWidth);
  const double height = metrics.height() + 2 * paddingDown;
  return {bottomCentre.x() - width / 2, bottomCentre.y() - height, width, height};
}

void MapBubble::paint(QPainter& painter, QPointF bottomCentre) const {
  const QRectF box = rect(bottomCentre);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(continuousRoundedRect(box, cornerRadius), Qt::white);
  InsideBorder::roundedRect(painter, box, cornerRadius, Theme::ink(), borderWidth);
  drawTextLine(painter, shownText(), font(), Theme::ink(),
               box.adjusted(paddingAcross, paddingDown, -paddingAcross, -paddingDown),
               Qt::AlignCenter);
  painter.restore();
}
