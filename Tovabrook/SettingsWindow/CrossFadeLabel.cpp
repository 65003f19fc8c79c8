/*
 * Draws the old and new text over each other with opposite opacities while a fade runs. setText
 * moves the shown text aside and restarts the fade; its steps ask for repaints, and its end drops
 * the old text.
 */
#include "SettingsWindow/CrossFadeLabel.h"

#include <algorithm>

#include <QPainter>

#include "Style/StandardFade.h"
#include "Style/ThemeFont.h"

CrossFadeLabel::CrossFadeLabel(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text), fade_(new StandardFade(this)) {
  setFont(textStyleFont(TextStyle::body));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(fade_, &QVariantAnimation::valueChanged, this, [this] { update(); });
  connect(fade_, &QVariantAnimation::finished, this, [this] {
    fading_.clear();
    update();
  });
}

void CrossFadeLabel::setText(const QString& text) {
  if (text == text_) return;
  fading_ = text_;
  text_ = text;
  // start does nothing on a running animation, so it is stopped first. Going from A to B and,
  // midway, to C fades B out; A vanishes at once.
  fade_->stop();
  fade_->start();
  updateGeometry();
  update();
}

double CrossFadeLabel::progress() const { return fade_->progress(); }

bool CrossFadeLabel::fading() const { return fade_->running(); }

QSize CrossFadeLabel::sizeHint() const {
  // While fading, the wider text decides: 80 for the old and 50 for the new give 81.
  const QFontMetrics metrics(font());
  const int width =
      std::max(metrics.horizontalAdvance(text_), fading() ? metrics.horizontalAdvance(fading_) : 0);
  return {width + 1, metrics.height()};
}

void CrossFadeLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
  // At 0.25 the old text is drawn at 0.75 and the new at 0.25; with no fade, progress is 1 and the
  // new one is opaque.
  const double shown = progress();
  if (fading()) {
    painter.setOpacity(1 - shown);
    painter.drawText(rect(), alignment, fading_);
  }
  painter.setOpacity(shown);
  painter.drawText(rect(), alignment, text_);
}
