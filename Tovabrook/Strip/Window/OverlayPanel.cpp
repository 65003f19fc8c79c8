#include "Strip/Window/OverlayPanel.h"

#include <cmath>

#include <QMouseEvent>
#include <QWindow>

#include "Motion/PreciseTimerScheduler.h"
#include "Platform/StripLevel.h"
#include "Platform/StripWindows.h"
#include "Platform/WindowStates.h"

OverlayPanel::OverlayPanel(OverlayView::Clock clock, std::shared_ptr<WindowStates> states,
                           std::shared_ptr<StripWindows> windows,
                           std::unique_ptr<TimelineScheduler> frames)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      states_(std::move(states)),
      windows_(std::move(windows)),
      clock_(std::move(clock)),
      view_(new OverlayView(clock_, this)),
      frames_(frames ? std::move(frames) : std::make_unique<PreciseTimerScheduler>()) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setFocusPolicy(Qt::NoFocus);
  view_->setMouseTracking(true);
  view_->installEventFilter(this);
  // Without a compositor a translucent window shows black where it draws nothing, so the view,
  // drawing for an opaque surface, has the window cut to its opaque pixels, frame by frame.
  view_->onCut([this](const std::optional<QRegion>& shown) {
    if (windows_) windows_->cutTo(static_cast<std::uint32_t>(winId()), shown);
  });
  winId();
  windowHandle()->installEventFilter(this);
  writeClickThrough();
  StripLevels::set(*this, StripLevel::strip);
}

bool OverlayPanel::clickThrough() const { return clickThrough_; }

void OverlayPanel::setClickThrough(bool on) {
  if (on == clickThrough_) return;
  clickThrough_ = on;
  writeClickThrough();
}

void OverlayPanel::setTargets(const QRegion& targets) {
  if (targets == targets_) return;
  targets_ = targets;
  if (clickThrough_) writeClickThrough();
}

void OverlayPanel::writeClickThrough() {
  if (!windows_) return;
  const qreal ratio = devicePixelRatioF();
  QRegion keep;
  for (const QRect& rect : targets_)
    keep += QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
                .toAlignedRect();
  windows_->setClickThrough(static_cast<std::uint32_t>(winId()), clickThrough_, keep);
}

bool OverlayPanel::staysOnTop() const { return staysOnTop_; }

void OverlayPanel::setStaysOnTop(bool on) {
  if (on == staysOnTop_) return;
  staysOnTop_ = on;
  windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
}

void OverlayPanel::orderFront() {
  if (!isVisible()) show();
  StripLevels::raiseStrip(*this);
}

void OverlayPanel::stackBelow(QWidget& sibling) {
  if (!windows_ || !windows_->restackBelow(static_cast<std::uint32_t>(winId()),
                                           static_cast<std::uint32_t>(sibling.winId())))
    lower();
}

// The window manager drops these when a window is withdrawn, so each showing writes them again.
// The window maps after this: cut to the picture now, it shows nothing of the last showing's.
void OverlayPanel::showEvent(QShowEvent* event) {
  StripLevels::markShown(*this, states_.get(), windows_.get(), staysOnTop_);
  QWidget::showEvent(event);
  view_->drawCanvas();
  scheduleFrame();
}

void OverlayPanel::hideEvent(QHideEvent* event) {
  cancelFrame();
  QWidget::hideEvent(event);
}

void OverlayPanel::cancelFrame() {
  frames_->cancel();
  frameScheduled_ = false;
}

void OverlayPanel::scheduleFrame() {
  cancelFrame();
  const OverlayContent& content = view_->content();
  if (!isVisible() || content.environment.paused ||
      (content.placement.cells.empty() && !content.placement.badge))
    return;
  const double now = clock_();
  const std::optional<double> next = view_->nextFrameAfter(now);
  if (!next) return;
  scheduledAfter_ = now;
  // Whole milliseconds, rounded up: woken a little early, the frame would find the same date next
  // and wake again for it.
  const double delay = std::ceil(std::max(0.0, *next - now) * 1000) / 1000;
  frameScheduled_ = true;
  frames_->wakeAfter(delay, [this] { paintFrame(); });
}

bool OverlayPanel::frameScheduled() const { return frameScheduled_; }

void OverlayPanel::paintFrame() {
  frameScheduled_ = false;
  view_->update(view_->advanceFrame(scheduledAfter_, clock_()));
  scheduleFrame();
}

void OverlayPanel::resizeEvent(QResizeEvent* event) {
  view_->setGeometry(rect());
  QWidget::resizeEvent(event);
}

bool OverlayPanel::eventFilter(QObject* watched, QEvent* event) {
  // A window manager frames the window anew at each showing, the frame taking every click, and
  // copies the window's input shape to it only when the shape is written; once exposed, the
  // window stands in its frame.
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) writeClickThrough();
    return false;
  }
  if (watched != view_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Leave:
      if (onMouse) onMouse();
      if (event->type() == QEvent::MouseMove) return offerPress(event);
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return offerPress(event);
    default:
      return false;
  }
}

bool OverlayPanel::offerPress(QEvent* event) {
  if (!onPress) return false;
  auto& mouse = static_cast<QMouseEvent&>(*event);
  switch (mouse.type()) {
    case QEvent::MouseButtonPress:
      if (mouse.button() == Qt::LeftButton || mouse.button() == Qt::RightButton)
        return onPress(mouse, 1);
      return false;
    // Qt sends the second press of a quick pair as a double-click, for either button.
    case QEvent::MouseButtonDblClick:
      if (mouse.button() == Qt::LeftButton || mouse.button() == Qt::RightButton)
        return onPress(mouse, 2);
      return false;
    case QEvent::MouseButtonRelease:
      return mouse.button() == Qt::LeftButton && onPress(mouse, 1);
    case QEvent::MouseMove:
      return mouse.buttons().testFlag(Qt::LeftButton) && onPress(mouse, 1);
    default:
      return false;
  }
}
