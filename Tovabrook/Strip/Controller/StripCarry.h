#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QTimer>

#include "Geometry/Point.h"
#include "Geometry/Vector.h"
#include "Strip/ScreenInfo.h"
#include "Strip/StripTarget.h"

class AppModel;
class OverlayLiveState;

// Carries the strip with the pointer: picks it up at a press's first move, takes it onto the
// screen under the pointer, and puts it down where the drop leaves it, with the drag record
// that the characters trail until they have landed. Main thread only.
class StripCarry {
 public:
  // Where the strip stands at home on a screen, the bottom-left corner of its cells; none where
  // it has no cells.
  using Home = std::function<std::optional<Point>(const ScreenInfo& screen)>;

  // How long the strip's last drag record lingers after the drop for the landing.
  static constexpr int landingMs = 450;

  // `artNow` is the drawing's clock.
  StripCarry(AppModel& model, OverlayLiveState& state, std::function<double()> artNow);

  // The offset the strip is drawn at while carried; none at rest.
  const std::optional<Vector>& offset() const { return offset_; }
  // The screen a pass lays the strip out on: the one it was carried to, else the stored one,
  // else the Dock's.
  std::optional<ScreenInfo> screenAmong(const std::vector<ScreenInfo>& screens) const;

  // The press begun on `grabbed` has moved the strip by `moved` from its place, the pointer now
  // at `at`: the first move picks it up, and a pointer over another screen takes it there.
  void move(Vector moved, Point at, const std::optional<StripTarget>& grabbed,
            const std::vector<ScreenInfo>& screens, const Home& home);
  // Puts the strip down at `placed`, the offset the last pass clamped it to, and stores where it
  // stays.
  void drop(Vector placed, const std::vector<ScreenInfo>& screens);
  // Back to the stored offset and screen: where the strip was carried is forgotten, and so is a
  // landing still to come.
  void forget();

 private:
  void record(Point at, const std::optional<StripTarget>& grabbed);
  void crossScreens(Point at, const std::vector<ScreenInfo>& screens, const Home& home);
  void land();

  AppModel& model_;
  OverlayLiveState& state_;
  std::function<double()> artNow_;
  std::optional<Vector> offset_;
  std::optional<std::string> screen_;
  // What crossing screens added to the press's own travel.
  Vector shift_;
  QTimer landing_;
  double droppedAt_ = 0;
};
