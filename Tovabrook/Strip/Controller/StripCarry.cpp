/*
 * Keeps the offset and screen of a carried strip apart from the stored ones until the drop. move()
 * records the pointer, changes screens if need be and then sets the offset; drop() marks the
 * record as dropped, clears the carry and writes the place to the settings. The record stays in
 * the live state until the landing timer or a caller clears it. forget() abandons a carry without
 * storing anything.
 */
#include "Strip/Controller/StripCarry.h"

#include <algorithm>
#include <utility>

#include "Model/AppModel.h"
#include "Strip/Controller/OverlayLiveState.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/StripDrop.h"

StripCarry::StripCarry(AppModel& model, OverlayLiveState& state, std::function<double()> artNow)
    : model_(model), state_(state), artNow_(std::move(artNow)) {
  landing_.setSingleShot(true);
  landing_.setTimerType(Qt::PreciseTimer);
  landing_.setInterval(landingMs);
  QObject::connect(&landing_, &QTimer::timeout, [this] {
    const std::optional<CorvelDragState>& now = state_.drag();
    // A strip picked up again before the timer fires has a fresh record without this drop's time,
    // and that one must stay.
    if (!now || now->droppedAt != droppedAt_) return;
    state_.setDrag(std::nullopt);
    state_.setGrabbed(std::nullopt);
  });
}

std::optional<ScreenInfo> StripCarry::screenAmong(const std::vector<ScreenInfo>& screens) const {
  const std::optional<std::string>& id = screen_ ? screen_ : model_.settings().stripScreen();
  if (std::optional<ScreenInfo> named = OverlayPlacement::stripScreen(id, screens)) return named;
  return OverlayPlacement::dockScreen(screens);
}

void StripCarry::move(Vector moved, Point at, const std::optional<StripTarget>& grabbed,
                      const std::vector<ScreenInfo>& screens, const Home& home) {
  record(at, grabbed);
  crossScreens(at, screens, home);
  // The travel counts from the press's start, not from the last event, so it is added to the shift
  // and not to the old offset: shift (100, 0) and travel (20, 5) give (120, 5).
  offset_ = shift_ + moved;
}

void StripCarry::record(Point at, const std::optional<StripTarget>& grabbed) {
  const double now = artNow_();
  std::optional<CorvelDragState> drag = state_.drag();
  // A record with a drop time belongs to a strip still landing, so the next move starts a new one.
  const bool pickedUp = !drag || drag->droppedAt;
  if (pickedUp) {
    model_.stripPickedUp();
    drag = CorvelDragState(now, model_.reduceMotion().value());
  }
  // The drawing's y grows downwards.
  drag->record({now, at.x, -at.y});
  state_.setDrag(drag);
  if (pickedUp) state_.setGrabbed(grabbed);
}

void StripCarry::crossScreens(Point at, const std::vector<ScreenInfo>& screens, const Home& home) {
  const auto target = std::find_if(screens.begin(), screens.end(), [at](const ScreenInfo& screen) {
    return screen.frame.contains(at);
  });
  // With the pointer on no screen, the strip stays with the one it was on.
  if (target == screens.end()) return;
  const std::optional<std::string> targetID = OverlayPlacement::displayID(*target);
  const std::optional<ScreenInfo> current = screenAmong(screens);
  if (!targetID || !current || OverlayPlacement::displayID(*current) == targetID) return;
  const std::optional<Point> from = home(*current);
  const std::optional<Point> to = home(*target);
  // Returns before either field is touched, so the shift and the screen change together or not at
  // all.
  if (!from || !to) return;
  shift_ = OverlayGeometry::carriedOffset(shift_, *from, *to);
  screen_ = targetID;
}

void StripCarry::drop(Vector placed, const std::vector<ScreenInfo>& screens) {
  land();
  offset_.reset();
  AppSettings& settings = model_.settings();
  const std::optional<ScreenInfo> dock = OverlayPlacement::dockScreen(screens);
  StripDrop::Drop dropped;
  dropped.offset = placed;
  dropped.crossedTo = std::exchange(screen_, std::nullopt);
  dropped.stored = settings.stripScreen();
  dropped.dockScreen = dock ? OverlayPlacement::displayID(*dock) : std::nullopt;
  // True for a stored screen that is found and is not the Dock's: with the Dock on A, a stored B
  // that is connected gives true, a stored A false.
  dropped.storedShown = OverlayPlacement::stripScreen(dropped.stored, screens).has_value() &&
                        dropped.stored != dropped.dockScreen;
  // The carry is cleared before the settings are written, so a layout run because of them finds
  // the strip at rest.
  shift_ = Vector{};
  const StripDrop::Place place = StripDrop::after(dropped);
  settings.setStripOffset(place.offset);
  settings.setStripScreen(place.screen);
}

void StripCarry::land() {
  std::optional<CorvelDragState> drag = state_.drag();
  if (!drag) return;
  model_.stripDropped();
  droppedAt_ = artNow_();
  drag->droppedAt = droppedAt_;
  state_.setDrag(drag);
  landing_.start();
}

// Leaves the drag record in the live state; with the timer stopped, the caller has to clear it.
void StripCarry::forget() {
  offset_.reset();
  screen_.reset();
  shift_ = Vector{};
  landing_.stop();
}
