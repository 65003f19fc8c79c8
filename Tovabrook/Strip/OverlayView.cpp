/*
 * Holds the current content together with the transitions its changes start, and paints both at
 * the clock's time. setContent compares the incoming content with the held one before replacing
 * it, and paintEvent reads the outcome. render draws the same picture into an image from its
 * arguments alone, with no view needed.
 */
#include "Strip/OverlayView.h"

#include <cmath>
#include <utility>

#include <QPainter>

#include "Strip/FoldedBadge.h"

OverlayView::OverlayView(Clock clock, QWidget* parent) : QWidget(parent), clock_(std::move(clock)) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
}

void OverlayView::setContent(Content content) {
  // Content that draws alike hands over just its callbacks and calm set; running transitions stay
  // as they are and no repaint is requested.
  if (content.drawsLike(content_)) {
    content_.onFold = std::move(content.onFold);
    content_.onEnter = std::move(content.onEnter);
    content_.calm = std::move(content.calm);
    return;
  }
  const double now = clock_();
  const bool wasStill = !content_.isMoving();
  const bool isStill = !content.isMoving();
  if (wasStill != isStill)
    transitions_.bubbleLine = StripPicture::bubbleLineTransition(isStill, now);

  const bool wasShown = StripPicture::foldButtonShown(content_);
  const bool isShown = StripPicture::foldButtonShown(content);
  if (wasShown != isShown) {
    transitions_.foldButton = StripPicture::foldButtonTransition(content, isShown, now);
    // The button comes from the content that lacks it: the old one when it appears, the new one
    // when it goes.
    transitions_.foldButtonHidden =
        StripPicture::hiddenButton(isShown ? content_ : content);
  }

  // Replacing one badge with another does not restart the entrance.
  if (content.placement.badge && !content_.placement.badge)
    transitions_.badgeArrival = FoldedBadge::entrance(now, content.environment.reduceMotion);
  if (!content.placement.badge) transitions_.badgeArrival.reset();

  for (const Friend& f : content.friends) transitions_.tiles.note(f.id, f.state, now);
  content_ = std::move(content);
  update();
}

QImage OverlayView::render(const Content& content, const StripPicture::Transitions& transitions,
                           double now, double ratio) {
  // Rounded up so a fractional edge keeps its pixel: a width of 100.5 at ratio 1.5 is 150.75,
  // hence 151.
  const QSize size(static_cast<int>(std::ceil(content.placement.panelFrame.width() * ratio)),
                   static_cast<int>(std::ceil(content.placement.panelFrame.height() * ratio)));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  StripPicture::paintStrip(painter, content, transitions, now);
  return image;
}

void OverlayView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  StripPicture::paintStrip(painter, content_, transitions_, clock_());
}
