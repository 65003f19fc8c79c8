/*
 * Keeps a column of views at one shared scale through the two callbacks stored for each, so the
 * views need no common base class.
 */
#include "Corvel/ScaledFit.h"

#include <algorithm>
#include <utility>

#include <QVBoxLayout>

ScaledFit::ScaledFit(double scale, QWidget* parent)
    : QWidget(parent), scale_(scale > 0 ? scale : 1), stack_(new QVBoxLayout(this)) {
  stack_->setContentsMargins(0, 0, 0, 0);
  stack_->setSpacing(0);
  // Each view sizes itself for the scale; the stack takes their sizes as they come.
  stack_->setSizeConstraint(QLayout::SetFixedSize);
}

void ScaledFit::addScalable(std::unique_ptr<QWidget> view, Scalable scalable) {
  // The view is scaled before it joins the stack, which takes its size as it stands.
  scalable.setScale(scale_);
  stack_->addWidget(view.release(), 0, Qt::AlignLeft | Qt::AlignTop);
  views_.push_back(std::move(scalable));
  stack_->activate();
}

void ScaledFit::setScale(double scale) {
  // The negated test turns NaN away too.
  if (!(scale > 0) || scale == scale_) return;
  scale_ = scale;
  for (const Scalable& view : views_) view.setScale(scale_);
  stack_->activate();
}

QSizeF ScaledFit::naturalSize() const {
  QSizeF size(0, 0);
  // Views of 300 by 200 and 280 by 40 give 300 by 240.
  for (const Scalable& view : views_) {
    const QSizeF natural = view.naturalSize();
    size = QSizeF(std::max(size.width(), natural.width()), size.height() + natural.height());
  }
  return size;
}
