/*
 * Keeps a sibling character centred over an empty box, placing it again whenever the box moves,
 * changes size or is shown.
 */
#include "Art/CharacterPlace.h"

#include <utility>

#include <QHideEvent>

CharacterPlace::CharacterPlace(CharacterView view, QSize box, QWidget* parent)
    : QWidget(parent), side_(view.size()) {
  setFixedSize(box);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  character_ = new CharacterWidget(std::move(view), {}, parent);
  place();
}

// The character belongs to the box's parent, so the box must delete it; if the parent did so
// first, the QPointer is null and the delete does nothing.
CharacterPlace::~CharacterPlace() { delete character_.data(); }

void CharacterPlace::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  place();
}

void CharacterPlace::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place();
}

void CharacterPlace::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  character_->show();
  place();
}

void CharacterPlace::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) character_->hide();
}

void CharacterPlace::place() {
  const QPointF centre = QRectF(geometry()).center();
  // A 40 by 40 box at (10, 10) has its centre at (30, 30), so a side of 60 puts the top left at
  // (0, 0).
  character_->placeAt(centre - QPointF(side_, side_) / 2);
  character_->raise();
}
