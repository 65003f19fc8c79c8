#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include "Geometry/Point.h"
#include "Motion/TimelineScheduler.h"
#include "Strip/Controller/OverlayLiveState.h"
#include "Strip/Controller/StripCarry.h"
#include "Strip/Controller/StripFolding.h"
#include "Strip/Controller/StripLayout.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/StripBadge.h"
#include "Strip/StripPress.h"
#include "Strip/StripTarget.h"
#include "Strip/Window/OverlayPanel.h"

class AppModel;
class DesktopChanges;
class OverlayRoot;
class QMouseEvent;
class QTimer;
class QWidget;
class ScreenSource;
class StripWindows;
class WindowStates;

// The desktop strip's controller: owns its one panel, lays the strip out on its screen, keeps the
// panel stacked against the app's own windows, and decides from the cursor whether the panel
// takes the mouse. Main thread only; every callback it leaves behind holds it weakly, and after
// `stop()` none acts.
class DesktopOverlay : public QObject {
  Q_OBJECT

 public:
  // What the controller reads of the desktop. The screens and the window manager's parts are the
  // composition root's to give; every other has the running app's default.
  struct Desk {
    // Not owned; the composition root's, living longer than the controller.
    ScreenSource* screens = nullptr;
    // Qt's global coordinates.
    std::function<QPoint()> cursor;
    // The primary screen's Qt geometry, which the strip's coordinates start from.
    std::function<QRect()> primary;
    std::function<bool()> appActive;
    // Seconds on the steady clock, read as each event arrives.
    std::function<double()> uptime;
    // Whether the pointer's left button is held now, whichever window has the pointer; none
    // asks `windows`, then Qt.
    std::function<bool()> leftButtonDown;
    // Seconds since 2001, for the drawing.
    std::function<double()> artNow;
    std::shared_ptr<WindowStates> states;
    std::shared_ptr<StripWindows> windows;
    // Restacks the panel at each of its changes; none for a desktop that tells of none.
    std::shared_ptr<DesktopChanges> desktopChanges;
    // Makes what wakes the panel's repaints; none means a precise Qt timer.
    std::function<std::unique_ptr<TimelineScheduler>()> frames;

    // The screens and the window manager's parts from the one object that answers for both,
    // the rest defaults.
    template <typename WindowManager>
    static Desk of(ScreenSource& screens, std::shared_ptr<WindowManager> manager,
                   std::shared_ptr<DesktopChanges> changes) {
      Desk desk;
      desk.screens = &screens;
      desk.states = manager;
      desk.windows = std::move(manager);
      desk.desktopChanges = std::move(changes);
      return desk;
    }
  };

  DesktopOverlay(AppModel& model, Desk desk);
  ~DesktopOverlay() override;

  // The strip needs X11's window placement: none on pure Wayland.
  static bool available();

  void start();
  void stop();

  void relayout();
  void keepOnTop();
  void friendsChanged();
  // Folds the strip into its badge and back, with their phases; ignored while a phase runs.
  void fold();
  void unfold();
  // Offers to show the friends that waiting-only hides, when the strip mentions any.
  void askShowAll();
  // What a click or an accessibility press on the target does: enter the friend, fold, unfold,
  // or offer to show all.
  void activate(const StripTarget& target);
  // The panel's presses: a click enters, a drag carries the strip, Ctrl or the right button
  // opens the menu. True consumes the event.
  bool handlePress(QMouseEvent& event, int clickCount);
  // The context menu at a point of the strip; false lets the press through.
  bool showMenu(QMouseEvent* event, Point at);
  void updateHover(bool checkStale);
  void startPolling();
  // Seconds until the next poll.
  double pollCursor();
  std::optional<StripTarget> targetAt(Point at) const;
  static double dockInset();

  OverlayLiveState& state() { return state_; }
  OverlayPanel* panel() const { return panel_; }
  const OverlayPlacement& placement() const { return placement_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Shown {
    int count = -1;
    std::optional<std::int64_t> hint;
    bool operator==(const Shown&) const = default;
  };

  void restack();
  bool apply(const StripPress::Result& result);
  // The bottom-left corner of the strip at home on the screen, as many cells as now.
  std::optional<Point> home(const ScreenInfo& screen) const;
  // Forgets a press whose release never came; a carried strip goes back to its stored place. A new
  // press proves the last one's release was lost, whatever the pointer says and however soon.
  void dropStalePress(bool atNewPress = false);
  StripShape shape() const;
  // The app's own titled window that has the focus while the app is active, if any.
  QWidget* ownFrontWindow() const;
  std::vector<std::string> lineup() const;
  // The trackers: each runs its check once per burst of its signals, after they are all in,
  // while the strip has a panel.
  void arm();
  // Whether a compositor blends the panel with the desktop, asked again at each change of the
  // drawing: a compositor may start or stop while the strip shows.
  void noteSurface();
  Point cursor() const;

  AppModel& model_;
  OverlayLiveState state_;
  QPointer<OverlayPanel> panel_;
  std::vector<QMetaObject::Connection> tokens_;
  Shown shown_;
  std::optional<double> shownDockInset_;
  OverlayPlacement placement_;
  StripPress press_;
  QTimer* poll_ = nullptr;
  std::vector<std::string> lastLineup_;
  std::optional<StripBadge> shownBadge_;

  Desk desk_;
  StripCarry carry_;
  StripFolding folding_;
  // Holds the trackers' and the delayed restacks' pending calls; dropped by `stop()`.
  std::unique_ptr<QObject> context_;
  OverlayRoot* root_ = nullptr;
  bool stopped_ = false;
};
