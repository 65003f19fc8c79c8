/*
 * Paints a mock desktop window in layers from back to front: shadows, white card, title bar, live
 * content, then the rim. The title bar is rebuilt as a sheet item on every paint, while the
 * content is one widget, sized once in the constructor and rendered below the bar. The rounded
 * outline made at the start of a paint serves both as the card that casts the shadows and as the
 * clip for everything inside.
 */
#include "Render/MarketingWindow.h"

#include <utility>
#include <vector>

#include "Art/ArtEnvironmentHolder.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/InsideBorder.h"
#include "Paint/ShadowLayer.h"
#include "Render/MockSymbol.h"
#include "Sheets/SheetStack.h"
#include "Sheets/SheetText.h"
#include "Text/ArtFonts.h"

namespace {

constexpr double cornerRadius = 18;

QColor black(double opacity) { return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)); }

SheetItem light(QRgb fill, QRgb rim) {
  return SheetItem::painted(
             {13, 13},
             [fill, rim](QPainter& painter, const QRectF& rect, const SheetContext&) {
               // QColor built from a QRgb ignores the alpha byte and is opaque, so 0xFF5F57 works
               // without a leading FF.
               InsideBorder::dot(painter, rect, QColor(fill), QColor(rim), 0.6);
             })
      .named("light");
}

SheetItem group(const std::vector<std::string>& symbols) {
  std::vector<SheetItem> row;
  for (const std::string& symbol : symbols) row.push_back(MockSymbol::item(symbol, 14));
  // Three symbols of 14 × 1.2 = 16.8 points with two gaps of 14 take 78.4, and the side padding
  // brings the row to 102.4.
  const SheetItem buttons = SheetStack::horizontal(Qt::AlignVCenter, 14, std::move(row))
                                .padded(QMarginsF(12, 0, 12, 0))
                                .framed(std::nullopt, 32);
  // The capsule takes its size from the finished row, so it has to be made after the padding and
  // the height of 32 are applied; half that height, 16, rounds its ends fully.
  const SheetItem capsule = SheetItem::painted(
      buttons.size(), [](QPainter& painter, const QRectF& rect, const SheetContext&) {
        const double radius = rect.height() / 2;
        ShadowLayer::paint(
            painter, rect.adjusted(-1, -1, 1, 1),
            [&](QPainter& layer) {
              layer.setRenderHint(QPainter::Antialiasing);
              layer.fillPath(continuousRoundedRect(rect, radius), Qt::white);
            },
            black(0.06), 3, QPointF(0, 1));
        InsideBorder::roundedRect(painter, rect, radius, black(0.1), 0.6);
      });
  // The symbols are made without a colour of their own, so they take this foreground.
  return buttons.foreground(black(0.72)).background(capsule).named("group");
}

}  // namespace

MarketingWindow::MarketingWindow(std::string title, QSizeF size, bool toolbar,
                                 std::unique_ptr<QWidget> content, ArtEnvironmentHolder* holder)
    : title_(std::move(title)),
      size_(size),
      toolbar_(toolbar),
      content_(std::move(content)),
      holder_(holder) {
  // A window of 900 by 600 leaves its content 900 by 550; toSize rounds fractions to whole pixels.
  content_->resize(QSizeF(size_.width(), size_.height() - titleBarHeight).toSize());
}

SheetItem MarketingWindow::titleBar() const {
  std::vector<SheetItem> row{
      light(0xFF5F57, 0xE0443E), light(0xFEBC2E, 0xDEA123), light(0x28C840, 0x1AAB29),
      SheetText::line(title_,
                      ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::bold, 14),
                      black(0.8))
          .padded(QMarginsF(12, 0, 0, 0))
          .named("title"),
      SheetStack::spacer()};
  if (toolbar_) {
    row.push_back(
        group({"line.3.horizontal.decrease.circle", "plus.circle", "clock.arrow.circlepath"}));
    row.push_back(group({"gearshape", "power"}));
  }
  // As an overlay the line lies on the bar's lowest half point and adds nothing to its height.
  const SheetItem hairline =
      SheetItem::empty({0, 0.5}).expanded(Qt::Horizontal).background(SheetFill::colour(black(0.1)));
  return SheetStack::horizontal(Qt::AlignVCenter, 8, std::move(row))
      .padded(QMarginsF(18, 0, 18, 0))
      .framed(size_.width(), titleBarHeight)
      .background(SheetFill::colour(QColor(0xFB, 0xF7, 0xF8)))
      .overlay(hairline, Qt::AlignBottom);
}

void MarketingWindow::paint(QPainter& painter, const ArtEnvironment& environment) const {
  // Copies of a window share the content and the holder, so this sets the time for all of them; it
  // must come before the content is rendered below.
  if (holder_) {
    holder_->setFrozenTime(environment.frozenTime);
    holder_->setPaused(environment.paused);
  }
  const QRectF frame(QPointF(), size_);
  const QPainterPath shape = continuousRoundedRect(frame, cornerRadius);
  const auto card = [&](QPainter& layer) {
    layer.setRenderHint(QPainter::Antialiasing);
    layer.fillPath(shape, Qt::white);
  };
  // Room of 70 points on every side, moved down by the wide shadow's offset of 20: 50 above and 90
  // below.
  const QRectF reach = frame.adjusted(-70, -50, 70, 90);
  // Only the shadow is drawn here, as the next call draws the card itself.
  ShadowLayer::paintShadowOnly(painter, reach, card, QColor(0x5A, 0x2D, 0x48, 56), 34,
                               QPointF(0, 20));
  ShadowLayer::paint(painter, reach, card, black(0.1), 3, QPointF(0, 1), environment.surface);

  painter.save();
  painter.setClipPath(shape, Qt::IntersectClip);
  SheetContext context;
  context.art = environment;
  titleBar().paint(painter, {}, context);
  painter.save();
  // Intersecting keeps the rounded clip in force, so the content is cut at the bottom corners as
  // well as under the bar.
  painter.setClipRect(QRectF(0, titleBarHeight, size_.width(), size_.height() - titleBarHeight),
                      Qt::IntersectClip);
  // DrawChildren alone leaves out the widget's own window background, so the white card shows
  // wherever the content paints nothing.
  content_->render(&painter, QPoint(0, static_cast<int>(titleBarHeight)), QRegion(),
                   QWidget::DrawChildren);
  painter.restore();
  painter.restore();
  InsideBorder::roundedRect(painter, frame, cornerRadius, black(0.16), 0.6);
}
