#pragma once

#include <functional>
#include <memory>

#include <QRegion>
#include <QWidget>

#include "Motion/TimelineScheduler.h"
#include "Strip/Picture/OverlayView.h"

class QMouseEvent;
class StripWindows;
class WindowStates;

// The strip's one window: a transparent tool window that never takes focus nor activates the
// app, on every desktop, kept out of taskbars and pagers, at exactly the frame it is given. It
// starts click-through. Its content is the strip's view; the presses on the view are offered to
// `onPress` before the view sees them, and its mouse moves and leaves are told to `onMouse`.
class OverlayPanel : public QWidget {
  Q_OBJECT

 public:
  // A left or right press (a double-click comes as a press with click count 2), a left release,
  // or a move with the left button held. True consumes it.
  using PressHandler = std::function<bool(QMouseEvent& event, int clickCount)>;

  // The window manager's part is reached through `states` and `windows`; the repaints are
  // woken by `frames`, a precise Qt timer when none.
  OverlayPanel(OverlayView::Clock clock, std::shared_ptr<WindowStates> states,
               std::shared_ptr<StripWindows> windows,
               std::unique_ptr<TimelineScheduler> frames = nullptr);

  OverlayView& view() { return *view_; }

  PressHandler onPress;
  std::function<void()> onMouse;

  bool clickThrough() const;
  // The window's input shape, never its picture, written again each time the window is shown;
  // the window is neither hidden nor re-created. Click-through, it still takes the clicks over
  // its targets.
  void setClickThrough(bool on);
  // Where the strip's targets stand, panel-local.
  void setTargets(const QRegion& targets);
  const QRegion& targets() const { return targets_; }
  bool staysOnTop() const;
  void setStaysOnTop(bool on);

  // Shows it without activating the app and raises it with the windows above the strip.
  void orderFront();
  // Just below the sibling window; below everything where the window manager cannot say.
  void stackBelow(QWidget& sibling);

  // Arms the one repaint for the view's next frame, or none while nothing animates, while paused
  // and while hidden; called again after each content change.
  void scheduleFrame();
  bool frameScheduled() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool offerPress(QEvent* event);
  void writeClickThrough();
  void cancelFrame();
  void paintFrame();

  std::shared_ptr<WindowStates> states_;
  std::shared_ptr<StripWindows> windows_;
  OverlayView::Clock clock_;
  OverlayView* view_;
  std::unique_ptr<TimelineScheduler> frames_;
  bool frameScheduled_ = false;
  // The art time the pending frame was worked out from: what changed since then is repainted.
  double scheduledAfter_ = 0;
  bool clickThrough_ = true;
  QRegion targets_;
  bool staysOnTop_ = true;
};
