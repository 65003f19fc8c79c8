/*
 * Builds a checkable row of a symbol and a title; on each toggle, follow swaps the symbol and the
 * spoken description together.
 */
#include "Tray/MenuBar/MenuCheckButton.h"

#include <QHBoxLayout>

#include "L10n/L10n.h"
#include "Style/MenuText.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"

namespace {

QColor offColour() {
  QColor colour = Theme::ink();
  colour.setAlphaF(0.7f);
  return colour;
}

}  // namespace

MenuCheckButton::MenuCheckButton(const QString& title, QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setText(title);
  auto* row = new QHBoxLayout(this);
  row->setSpacing(5);
  row->setContentsMargins(0, 0, 0, 0);
  mark_ = new SymbolMark("square", 14, offColour(), this);
  row->addWidget(mark_, 0, Qt::AlignVCenter);
  QLabel* label =
      menuLabel(title.toStdString(), 12, ArtFonts::Weight::semibold, Theme::ink(), this);
  // Lets the mouse through, so that the label does not stand between the pointer and the button.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(label, 0, Qt::AlignVCenter);
  row->addStretch(1);
  connect(this, &QAbstractButton::toggled, this, &MenuCheckButton::follow);
  // toggled comes only on a change, so the starting off state is set by hand.
  follow(false);
}

void MenuCheckButton::follow(bool on) {
  if (on)
    mark_->setSymbol("checkmark.square.fill", Theme::accent());
  else
    mark_->setSymbol("square", offColour());
  setAccessibleDescription(QString::fromStdString(L10n::tr(on ? "켜짐" : "꺼짐")));
}

// The child widgets draw everything, but QAbstractButton demands an override.
void MenuCheckButton::paintEvent(QPaintEvent*) {}
