#include "Strip/Controller/DesktopOverlay.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include "Model/AppModel.h"
#include "Platform/ScreenSource.h"
#include "Strip/Controller/StripLayout.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/StripDrop.h"

bool DesktopOverlay::handlePress(QMouseEvent& event, int clickCount) {
  const Point at = cursor();
  const double time = desk_.uptime();
  const bool left = event.button() == Qt::LeftButton;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (event.button() == Qt::RightButton ||
          (left && event.modifiers().testFlag(Qt::ControlModifier)))
        return showMenu(&event, at);
      if (!left) return false;
      dropStalePress(true);
      return apply(press_.down(at, placement_.offset, targetAt(at), clickCount, time));
    case QEvent::MouseButtonRelease:
      return left && apply(press_.up());
    case QEvent::MouseMove:
      return event.buttons().testFlag(Qt::LeftButton) && apply(press_.dragged(at, time));
    default:
      return false;
  }
}

bool DesktopOverlay::apply(const StripPress::Result& result) {
  if (const auto* move = std::get_if<StripPress::Move>(&result)) {
    state_.setHovered(std::nullopt);
    carry();
    carryAcrossScreens();
    dragOffset_ = dragShift_ + move->offset;
    relayout();
    return true;
  }
  if (const auto* entered = std::get_if<StripPress::Enter>(&result)) {
    activate(entered->target);
    updateHover(false);
    return true;
  }
  if (std::holds_alternative<StripPress::Dropped>(result)) {
    drop();
    return true;
  }
  if (std::holds_alternative<StripPress::Handled>(result)) return true;
  updateHover(false);
  return false;
}

void DesktopOverlay::activate(const StripTarget& target) {
  switch (target.kind()) {
    case StripTarget::Kind::foldButton:
      fold();
      return;
    case StripTarget::Kind::badge:
      unfold();
      return;
    case StripTarget::Kind::hint:
      // After the press is done with, so the question never runs inside its event.
      QTimer::singleShot(0, context_.get(), [this] { askShowAll(); });
      return;
    case StripTarget::Kind::friendCell:
      model_.perform(SessionAction::enter(), target.friendID(), false);
      return;
  }
}

void DesktopOverlay::drop() {
  land();
  dragOffset_.reset();
  const std::vector<ScreenInfo> screens = desk_.screens->screens();
  AppSettings& settings = model_.settings();
  const std::optional<ScreenInfo> dock = OverlayPlacement::dockScreen(screens);
  StripDrop::Drop dropped;
  dropped.offset = placement_.offset;
  dropped.crossedTo = std::exchange(dragScreen_, std::nullopt);
  dropped.stored = settings.stripScreen();
  dropped.dockScreen = dock ? OverlayPlacement::displayID(*dock) : std::nullopt;
  dropped.storedShown = OverlayPlacement::stripScreen(dropped.stored, screens).has_value() &&
                        dropped.stored != dropped.dockScreen;
  dragShift_ = Vector{};
  const StripDrop::Place place = StripDrop::after(dropped);
  settings.setStripOffset(place.offset);
  settings.setStripScreen(place.screen);
  relayout();
}

void DesktopOverlay::carry() {
  const double now = desk_.artNow();
  std::optional<CorvelDragState> drag = state_.drag();
  const bool pickedUp = !drag || drag->droppedAt;
  if (pickedUp) {
    model_.stripPickedUp();
    drag = CorvelDragState(now, model_.reduceMotion().value());
  }
  const Point at = cursor();
  // The drawing's y grows downwards.
  drag->record({now, at.x, -at.y});
  state_.setDrag(drag);
  if (pickedUp) state_.setGrabbed(press_.target());
}

void DesktopOverlay::carryAcrossScreens() {
  const std::vector<ScreenInfo> screens = desk_.screens->screens();
  const Point at = cursor();
  const auto target = std::find_if(screens.begin(), screens.end(), [at](const ScreenInfo& screen) {
    return screen.frame.contains(at);
  });
  if (target == screens.end()) return;
  const std::optional<std::string> targetID = OverlayPlacement::displayID(*target);
  const std::optional<ScreenInfo> current = currentScreen(screens);
  if (!targetID || !current || OverlayPlacement::displayID(*current) == targetID) return;
  const std::optional<Point> from = home(*current);
  const std::optional<Point> to = home(*target);
  if (!from || !to) return;
  dragShift_ = OverlayGeometry::carriedOffset(dragShift_, *from, *to);
  dragScreen_ = targetID;
}

std::optional<Point> DesktopOverlay::home(const ScreenInfo& screen) const {
  StripShape atHome = shape();
  atHome.offset.reset();
  const int count = std::max(1, static_cast<int>(placement_.cells.size()));
  const OverlayPlacement placement = StripLayout::unfolded(
      screen, atHome, model_.settings().theme(), count, std::nullopt, {}, dockInset());
  if (placement.cells.empty()) return std::nullopt;
  Rect cells = Rect::null();
  for (const Rect& cell : placement.cells) cells = cells.united(cell);
  return Point{cells.minX(), cells.minY()};
}

void DesktopOverlay::land() {
  std::optional<CorvelDragState> drag = state_.drag();
  if (!drag) return;
  model_.stripDropped();
  const double droppedAt = desk_.artNow();
  drag->droppedAt = droppedAt;
  state_.setDrag(drag);
  QTimer::singleShot(landingMs, context_.get(), [this, droppedAt] {
    const std::optional<CorvelDragState>& now = state_.drag();
    if (!now || now->droppedAt != droppedAt) return;
    state_.setDrag(std::nullopt);
    state_.setGrabbed(std::nullopt);
  });
}

void DesktopOverlay::dropStalePress(bool atNewPress) {
  // Asking the server costs a round trip, so only a pending press asks.
  if (!press_.isActive()) return;
  // A new press proves the release was lost, however soon it comes.
  const bool buttonDown = !atNewPress && desk_.leftButtonDown();
  const double now = atNewPress ? std::numeric_limits<double>::infinity() : desk_.uptime();
  const auto answer = press_.cancelIfStale(buttonDown, now);
  if (!answer) return;
  const auto* cancelled = std::get_if<StripPress::Cancelled>(&*answer);
  if (!cancelled || !cancelled->wasMoving) return;
  forgetCarry();
  state_.setDrag(std::nullopt);
  relayout();
}

void DesktopOverlay::forgetCarry() {
  dragOffset_.reset();
  dragScreen_.reset();
  dragShift_ = Vector{};
}
