#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QRect>

#include "FakeScreenSource.h"
#include "FakeStripWindows.h"
#include "FakeWindowStates.h"
#include "ManualScheduler.h"
#include "ModelFixture.h"
#include "Platform/DesktopChanges.h"
#include "Platform/Screens.h"
#include "Strip/Controller/DesktopOverlay.h"
#include "Strip/Window/OverlayPanel.h"
#include "StripFixture.h"

// The strip's controller on the models of a temporary home, over screens, a cursor and a window
// manager of the test's own. The bottom-Dock screen is the primary, a left-Dock one stands to
// its right.
struct StripControllerFixture {
  // The panel's repaint wake-ups, each kept with the art date it is due at.
  class ArtFrames : public ManualScheduler {
   public:
    explicit ArtFrames(const double& artNow) : artNow_(artNow) {}
    void wakeAfter(double seconds, std::function<void()> wake) override {
      due = artNow_ + seconds;
      ManualScheduler::wakeAfter(seconds, std::move(wake));
    }
    double due = 0;

   private:
    const double& artNow_;
  };

  static inline const ScreenInfo sideDock{"HDMI-2", Rect(1440, 0, 1440, 900),
                                          Rect(1510, 0, 1370, 875)};
  static inline const QRect primary{0, 0, 1440, 900};

  explicit StripControllerFixture(nlohmann::json stored = nlohmann::json::object())
      : models(std::move(stored)) {
    screens.set({StripFixture::bottomDock, sideDock});
  }

  DesktopOverlay& strip() {
    if (!overlay) {
      DesktopOverlay::Desk desk;
      desk.screens = &screens;
      desk.cursor = [this] { return cursorAt; };
      desk.primary = [] { return primary; };
      desk.appActive = [this] { return active; };
      desk.uptime = [this] { return uptime; };
      desk.leftButtonDown = [this] { return buttonDown; };
      desk.artNow = [this] { return artNow; };
      desk.states = states;
      desk.windows = windows;
      desk.desktopChanges = desktop;
      if (framesByHand)
        desk.frames = [this] {
          auto owned = std::make_unique<ArtFrames>(artNow);
          frames = owned.get();
          return owned;
        };
      overlay = std::make_unique<DesktopOverlay>(model(), desk);
    }
    return *overlay;
  }
  AppModel& model() { return models.model(); }
  OverlayPanel& panel() { return *strip().panel(); }

  void setFriends(const std::vector<std::string>& ids, CorvelState state = CorvelState::working()) {
    std::vector<Friend> friends;
    for (const std::string& id : ids) friends.push_back(StripFixture::friendNamed(id, id, state));
    model().store().friends.set(friends);
  }
  // With `framesByHand`: moves the art clock to the panel's pending repaint and makes it; false
  // when none is pending.
  bool stepFrame() {
    if (!frames || !frames->armed()) return false;
    artNow = frames->due;
    frames->fire();
    settle();
    return true;
  }
  // Lets the trackers' pending passes run.
  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // The cursor at a point of the strip's coordinates.
  void moveTo(Point at) { cursorAt = Screens::toQt(at, primary).toPoint(); }

  // The panel's mouse events with the cursor at `at`, each answering whether the strip took it.
  bool press(Point at, int clickCount = 1, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return mouse(clickCount > 1 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at,
                 button, button, modifiers, clickCount);
  }
  bool dragTo(Point at) {
    return mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, 1);
  }
  bool release(Point at) {
    return mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, 1);
  }
  // A press, a move by (dx, dy) and the release.
  void click(Point at, double dx = 0, double dy = 0) {
    press(at);
    if (dx != 0 || dy != 0) dragTo({at.x + dx, at.y + dy});
    release({at.x + dx, at.y + dy});
  }

  bool mouse(QEvent::Type type, Point at, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers modifiers, int clickCount) {
    moveTo(at);
    QMouseEvent event(type, QPointF(0, 0), QPointF(cursorAt), button, held, modifiers);
    return strip().handlePress(event, clickCount);
  }

  ModelFixture models;
  FakeScreenSource screens;
  QPoint cursorAt{-1000, -1000};
  bool active = false;
  double uptime = 100;
  double artNow = StripFixture::now;
  bool buttonDown = false;
  std::shared_ptr<FakeWindowStates> states = std::make_shared<FakeWindowStates>();
  std::shared_ptr<FakeStripWindows> windows = std::make_shared<FakeStripWindows>();
  // The test emits its `changed()` for the desktop's.
  std::shared_ptr<DesktopChanges> desktop = std::make_shared<DesktopChanges>();
  // Set before the strip is made: the panel's repaints then wait for `stepFrame`.
  bool framesByHand = false;
  ArtFrames* frames = nullptr;  // the panel's, once made
  std::unique_ptr<DesktopOverlay> overlay;
};
