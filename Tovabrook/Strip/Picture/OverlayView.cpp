/*
 * Turns content changes into transitions, accessible elements and a frame schedule, then paints
 * from them. setContent starts the transitions against the old content, stores the new one and
 * only then derives elements, dates and standing cells from it. Between contents, nextFrameAfter
 * and advanceFrame work from those dates. Painting takes one of two paths by surface: straight
 * onto the widget, or through a canvas whose opaque region is reported as the window's cut.
 */
#include "Strip/Picture/OverlayView.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QSizeF>
#include <QToolTip>

#include "Motion/CorvelTimeline.h"
#include "Picture/OffscreenImage.h"
#include "Platform/FreedMemory.h"
#include "Strip/Picture/FoldedBadge.h"
#include "Strip/Picture/OverlayAccessible.h"
#include "Style/PlainToolTip.h"

OverlayView::OverlayView(Clock clock, QWidget* parent) : QWidget(parent), clock_(std::move(clock)) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
  // The static initializer runs once per process, so further views do not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(&OverlayAccessible::factory);
    return true;
  }();
  (void)installed;
}

bool OverlayView::setContent(Content content) {
  // The comparison covers every field of the content. Returning here leaves running transitions
  // and the frame schedule untouched.
  if (content == content_) return false;
  const double now = clock_();
  const bool wasStill = !content_.isMoving();
  const bool isStill = !content.isMoving();
  // The first content appears as it is; only the folded badge pops in.
  if (hasContent_ && wasStill != isStill)
    transitions_.bubbleLine = StripMotion::bubbleLineTransition(isStill, now);

  // Both states are read before `content_` is replaced below; afterwards the flip could no longer
  // be seen.
  const bool wasShown = StripMotion::foldButtonShown(content_);
  const bool isShown = StripMotion::foldButtonShown(content);
  if (hasContent_ && wasShown != isShown) {
    transitions_.foldButton = StripMotion::foldButtonTransition(content, isShown, now);
    // The hidden button is taken from the side without it: the old content when it appears, the
    // new one when it goes.
    transitions_.foldButtonHidden = StripMotion::hiddenButton(isShown ? content_ : content);
  }

  // Not tied to `hasContent_`, so a badge in the very first content gets its entrance too.
  if (content.placement.badge && !content_.placement.badge)
    transitions_.badgeArrival = FoldedBadge::entrance(now, content.environment.reduceMotion);
  if (!content.placement.badge) transitions_.badgeArrival.reset();

  std::set<std::string, std::less<>> shown;
  for (const Friend& f : content.friends) {
    transitions_.tiles.note(f.id, f.state, now);
    shown.insert(f.id);
  }
  // Drops the tile transitions of friends no longer in the content, so the store does not grow
  // with each friend that leaves.
  transitions_.tiles.keepOnly(shown);
  content_ = std::move(content);
  hasContent_ = true;
  std::vector<OverlayElement> elements = OverlayElement::of(content_);
  // Assistive technology hears of a reorder only when the list differs; a change that alters no
  // element stays silent.
  if (elements != elements_) {
    elements_ = std::move(elements);
    if (QAccessible::isActive()) {
      QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
      QAccessible::updateAccessibility(&reordered);
    }
  }
  // Must follow the updates of `content_` and `transitions_`, which both calls read. The same
  // `now` serves the whole update, so transitions and schedule start at one instant.
  dates_ = StripFrameDates::datesAfter(content_, transitions_, now, frameInterval(), &frames_);
  standing_ = StripCells::standing(content_, now);
  update();
  return true;
}

void OverlayView::keepFrames(bool keep) {
  frames_.setEnabled(keep);
  // The dates are computed with the kept frames as an input, so switching those on or off calls
  // for a new schedule.
  dates_ = StripFrameDates::datesAfter(content_, transitions_, clock_(), frameInterval(), &frames_);
  update();
}

double OverlayView::frameInterval() const {
  const QScreen* shown = screen();
  // Without a screen the rate passed on is 0.
  return CorvelTimeline::frameInterval(shown ? shown->refreshRate() : 0);
}

std::optional<double> OverlayView::nextFrameAfter(double now) const {
  return StripFrameDates::nextFrameAfter(content_, transitions_, dates_, now, frameInterval());
}

QRegion OverlayView::advanceFrame(double since, double now) {
  return StripFrameDates::advanceFrame(dates_, content_, transitions_, since, now, frameInterval(),
                                       &frames_, &standing_);
}

void OverlayView::press(std::size_t element) const {
  // An index past the list, or no handler set, makes the press do nothing.
  if (activate_ && element < elements_.size()) activate_(elements_[element].target);
}

bool OverlayView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  // Half a pixel is added to test the pixel's centre: position (10, 4) looks up (10.5, 4.5).
  const std::optional<OverlayElement> under =
      OverlayElement::at(elements_, {help->pos().x() + 0.5, help->pos().y() + 0.5});
  if (under && !under->help.empty())
    QToolTip::showText(help->globalPos(), plainToolTip(QString::fromStdString(under->help)), this);
  else
    QToolTip::hideText();
  // The event counts as handled even with nothing to show, since an older tooltip was hidden.
  return true;
}

QImage OverlayView::picture(const Content& content, const StripMotion::Transitions& transitions,
                            double now, double ratio) {
  auto image = OffscreenImage::blank(
      QSizeF(content.placement.panelFrame.width(), content.placement.panelFrame.height()), ratio);
  // A strip not laid out yet draws nothing.
  if (!image) return {};
  QPainter painter(&*image);
  StripPicture::paintStrip(painter, content, transitions, now);
  // The painter is ended before the image is copied out, so nothing is still drawing on it.
  painter.end();
  return *image;
}

void OverlayView::paintPicture(QPainter& painter, const QRegion& dirty) {
  StripPicture::paintStrip(painter, content_, transitions_, clock_(), &shadows_, &dirty, &frames_,
                           &standing_);
}

void OverlayView::paintOpaque(QPainter& painter, const QRegion& dirty) {
  canvas_.paint(size(), devicePixelRatioF(), dirty,
                [&](QPainter& canvas) { paintPicture(canvas, dirty); });
  canvas_.drawOn(painter, dirty);
  // Read after the paint, because the opaque region comes from the canvas as just drawn.
  tellCut(canvas_.opaque());
}

// Takes no widget painter, so it can run outside a paint event. The canvas is filled and the cut
// told, but nothing reaches the widget until its next paint.
void OverlayView::drawCanvas() {
  if (content_.environment.surface != Surface::opaque) return;
  const QRegion whole(rect());
  canvas_.paint(size(), devicePixelRatioF(), whole,
                [&](QPainter& canvas) { paintPicture(canvas, whole); });
  tellCut(canvas_.opaque());
}

void OverlayView::tellCut(const std::optional<QRegion>& shown) {
  if (shown == shown_) return;
  // Stored before the callback runs, so a nested call with the same region ends at the check
  // above.
  shown_ = shown;
  if (cut_) cut_(shown_);
}

void OverlayView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const PaintStats::Timing timing(paintStats_.get());
  if (content_.environment.surface == Surface::opaque) {
    paintOpaque(painter, event->region());
  } else {
    paintPicture(painter, event->region());
    // A cut left from an opaque surface is withdrawn once the surface blends: the canvas is
    // emptied and the window is whole again. After that `shown_` is empty, so this runs once per
    // switch.
    if (shown_) {
      canvas_ = OpaqueCanvas();
      tellCut(std::nullopt);
    }
  }
  // Taken after painting, so the figures include what this paint did to the kept frames.
  const CharacterFrames::Store::Stats kept = frames_.stats();
  if (paintStats_) paintStats_->noteKeptFrames(kept.bytes, kept.lookups, kept.hits);
  // Frames that went, once enough of them, leave the process's memory too.
  keptPeak_ = std::max(keptPeak_, kept.bytes);
  // The peak was just raised to at least the current size, so the subtraction cannot wrap. With a
  // peak of 5 MiB and 3 MiB kept, the 2 MiB threshold is met, and the peak restarts at 3 MiB.
  if (keptPeak_ - kept.bytes >= releasedBeforeReturning) {
    returnFreedMemory();
    keptPeak_ = kept.bytes;
  }
}
