/*
 * Assembles the menu card once as a tree of real widgets and draws it on request with a painter.
 * The constructor stacks the rows in one column at a fixed width and takes the height from the
 * layout, so the size is settled before the first paint. Painting then works from back to front:
 * shadow and fill, the widgets, the border.
 */
#include "Render/MarketingMenu.h"

#include <QFrame>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/InsideBorder.h"
#include "Paint/ShadowLayer.h"
#include "Style/PillButton.h"
#include "Style/Theme.h"
#include "Tray/MenuBar/MenuCommands.h"
#include "Tray/MenuBar/MenuFriendList.h"
#include "Tray/MenuBar/MenuSummary.h"
#include "Tray/MenuBar/WaitingOnlyMenuToggles.h"

namespace {

constexpr double cornerRadius = 16;

QFrame* rule(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  return line;
}

}  // namespace

// Copies of a menu share this one widget tree, which is destroyed with the last of them.
MarketingMenu::MarketingMenu(AppModel& model, Instant now) : content_(std::make_shared<QWidget>()) {
  const std::vector<Friend>& friends = model.store().friends.value();
  auto* column = new QVBoxLayout(content_.get());
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(10);
  column->addWidget(new MenuSummary(friends));
  column->addWidget(rule(content_.get()));
  column->addWidget(new MenuFriendList(
      friends, now, [](const std::string&) { return false; },
      [](const std::string&, const SessionAction&) {}, [](const std::string&) {}));
  column->addWidget(rule(content_.get()));
  column->addWidget(new WaitingOnlyMenuToggles(model.settings()));
  column->addWidget(
      new PillButton(QString::fromStdString(L10n::tr("지난 친구들…")), Theme::paper(), false), 0,
      Qt::AlignLeft);
  column->addWidget(new MenuCommands([] {}, [] {}, [] {}));
  content_->setFixedWidth(static_cast<int>(width));
  QPalette palette = content_->palette();
  // Child widgets inherit the palette, and a plain QFrame line is drawn in WindowText, so the
  // rules take the ink colour as well.
  palette.setColor(QPalette::WindowText, Theme::ink());
  content_->setPalette(palette);
  // Nothing here shows the widget, so its size is set by hand once every row is in the column.
  content_->resize(static_cast<int>(width), column->sizeHint().height());
}

QSizeF MarketingMenu::size() const { return QSizeF(content_->size()); }

void MarketingMenu::paint(QPainter& painter, const ArtEnvironment& environment) const {
  const QRectF frame(QPointF(), size());
  const QPainterPath shape = continuousRoundedRect(frame, cornerRadius);
  QColor fill(0xFF, 0xFB, 0xFC);
  fill.setAlphaF(0.97f);
  // The layer reaches furthest below the card because the shadow falls 12 lower than the shape.
  ShadowLayer::paint(
      painter, frame.adjusted(-50, -40, 50, 70),
      [&](QPainter& layer) {
        layer.setRenderHint(QPainter::Antialiasing);
        layer.fillPath(shape, fill);
      },
      QColor(0x5A, 0x2D, 0x48, 64), 24, QPointF(0, 12), environment.surface);
  // DrawChildren alone leaves out the widget's own background, which would otherwise cover the
  // translucent rounded fill.
  content_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  InsideBorder::roundedRect(painter, frame, cornerRadius, QColor::fromRgbF(0, 0, 0, 0.14f), 0.6);
}
