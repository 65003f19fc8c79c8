/*
 * Paints a question mark button whose click opens or closes a popover with the help text.
 */
#include "Style/HelpButton.h"

#include <QPainter>

#include "L10n/L10n.h"
#include "Style/HelpPopover.h"
#include "Style/Theme.h"
#include "Symbols/Symbols.h"

HelpButton::HelpButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent), text_(text) {
  const QString name = QString::fromStdString(L10n::tr("설명 보기"));
  setToolTip(name);
  setAccessibleName(name);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(this, &QAbstractButton::clicked, this, &HelpButton::toggle);
}

QSize HelpButton::sizeHint() const { return QSize(symbolSize + 2, symbolSize + 2); }

void HelpButton::toggle() {
  // Made at the first click and reused afterwards while the pointer is set.
  if (!popover_) popover_ = new HelpPopover(text_, this);
  if (popover_->isVisible())
    popover_->close();
  else
    popover_->showBelowAnchor();
}

void HelpButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The inset of 1 on each side takes back the 2 that sizeHint adds, leaving the symbol at
  // symbolSize.
  Symbols::paint(painter, "questionmark.circle", QRectF(rect()).adjusted(1, 1, -1, -1),
                 secondaryForeground());
}
