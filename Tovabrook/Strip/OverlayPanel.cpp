/*
 * A frameless, translucent window round the strip's view, set up to take no focus. It draws on
 * demand: a single-shot timer waits for the view's next change, `paintFrame` repaints what changed
 * and arms the timer again. Mouse events of the view pass through `eventFilter` to the `onMouse`
 * and `onPress` callbacks.
 */
#include "Strip/OverlayPanel.h"

#include <cmath>

#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "Platform/StripWindows.h"
#include "Platform/WindowStates.h"
#include "Strip/StripLevel.h"

// Members are initialised in the order the class declares them, and `view_` is built from
// `clock_`, so `clock_` has to be declared before it.
OverlayPanel::OverlayPanel(OverlayView::Clock clock, std::shared_ptr<WindowStates> states,
                           std::shared_ptr<StripWindows> windows)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      states_(std::move(states)),
      windows_(std::move(windows)),
      clock_(std::move(clock)),
      view_(new OverlayView(clock_, this)),
      frame_(new QTimer(this)) {
  frame_->setSingleShot(true);
  frame_->setTimerType(Qt::PreciseTimer);
  connect(frame_, &QTimer::timeout, this, &OverlayPanel::paintFrame);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, moves would arrive only while a button is held, and hovering would go
  // unnoticed.
  view_->setMouseTracking(true);
  view_->installEventFilter(this);
  // Forces the native window into being; until then `windowHandle()` is null and the next line
  // would fail.
  winId();
  windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
  StripLevels::set(*this, StripLevel::strip);
}

bool OverlayPanel::clickThrough() const { return clickThrough_; }

void OverlayPanel::setClickThrough(bool on) {
  if (on == clickThrough_) return;
  clickThrough_ = on;
  // Set on the `QWindow`, because changing a widget's window flags hides the widget.
  windowHandle()->setFlag(Qt::WindowTransparentForInput, on);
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
  // `lower` is the coarser fallback: it puts the panel at the bottom of the stack, not just under
  // the sibling.
  if (!windows_ || !windows_->restackBelow(static_cast<std::uint32_t>(winId()),
                                           static_cast<std::uint32_t>(sibling.winId())))
    lower();
}

void OverlayPanel::setDrawnShape(const std::optional<QRegion>& shape) {
  if (shape)
    setMask(*shape);
  else if (!mask().isEmpty())
    clearMask();
}

void OverlayPanel::showEvent(QShowEvent* event) {
  StripLevels::markShown(*this, states_.get(), windows_.get(), staysOnTop_);
  QWidget::showEvent(event);
  scheduleFrame();
}

void OverlayPanel::hideEvent(QHideEvent* event) {
  frame_->stop();
  QWidget::hideEvent(event);
}

void OverlayPanel::scheduleFrame() {
  // The pending frame was timed for older content, so it is dropped first. A hidden, paused or
  // empty strip then leaves the timer stopped until something calls this again.
  frame_->stop();
  const OverlayContent& content = view_->content();
  if (!isVisible() || content.environment.paused ||
      (content.placement.cells.empty() && !content.placement.badge))
    return;
  const double now = clock_();
  const std::optional<double> next = view_->nextFrameAfter(now);
  if (!next) return;
  // Rounded up so the timer is not set short of the change: 16.2 ms waits 17, where 16 could wake
  // before there is anything new to draw. An overdue frame waits 0.
  frame_->start(static_cast<int>(std::ceil(std::max(0.0, *next - now) * 1000)));
}

bool OverlayPanel::frameScheduled() const { return frame_->isActive(); }

void OverlayPanel::paintFrame() {
  view_->update(view_->changedRegion(clock_()));
  scheduleFrame();
}

void OverlayPanel::resizeEvent(QResizeEvent* event) {
  view_->setGeometry(rect());
  QWidget::resizeEvent(event);
}

bool OverlayPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Leave:
      // Runs before the move is offered as a drag, so hovering is brought up to date first.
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

// True means the press was taken, and the event filter then keeps the event from the view.
bool OverlayPanel::offerPress(QEvent* event) {
  if (!onPress) return false;
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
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
      // Only the left button's release is passed on; a right click is offered on its press alone.
      return mouse.button() == Qt::LeftButton && onPress(mouse, 1);
    case QEvent::MouseMove:
      // A move has no `button()` of its own, so the held ones are read from `buttons()`.
      return mouse.buttons().testFlag(Qt::LeftButton) && onPress(mouse, 1);
    default:
      return false;
  }
}
