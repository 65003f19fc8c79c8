/*
 * Gives each item a CountChip and leaves the placing to a ChipFlow, which wraps the chips at the
 * widget's width. A chip lays out its dot and text as children and paints only the capsule behind
 * them.
 */
#include "Tray/MenuBar/FlowCounts.h"

#include <QHBoxLayout>
#include <QPainter>

#include "Paint/ContinuousRoundedRect.h"
#include "Style/MenuText.h"
#include "Style/StateDot.h"
#include "Style/Theme.h"
#include "Tray/MenuBar/ChipFlow.h"

FlowCounts::FlowCounts(const std::vector<Item>& items, QWidget* parent) : QWidget(parent) {
  auto* flow = new ChipFlow(spacing, lineSpacing, this);
  for (const Item& item : items) flow->addWidget(new CountChip(item, this));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Fewer chips fit a narrower line, so the height has to follow from the width.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

CountChip::CountChip(const FlowCounts::Item& item, QWidget* parent) : QWidget(parent), item_(item) {
  auto* row = new QHBoxLayout(this);
  row->setSpacing(4);
  row->setContentsMargins(7, 3, 7, 3);
  row->addWidget(new StateDot(item.colour, 8, this), 0, Qt::AlignVCenter);
  row->addWidget(menuLabel(item.label + " " + std::to_string(item.count), 11.5,
                           ArtFonts::Weight::bold, Theme::ink(), this),
                 0, Qt::AlignVCenter);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CountChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor fill = item_.colour;
  fill.setAlphaF(0.22f);
  const QRectF bounds(rect());
  // Half the height as radius rounds the ends fully: 10 for a chip 20 high.
  painter.fillPath(continuousRoundedRect(bounds, bounds.height() / 2), fill);
}
