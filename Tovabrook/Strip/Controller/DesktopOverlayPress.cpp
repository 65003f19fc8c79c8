/*
 * Turns the panel's mouse events into what the strip does. handlePress() feeds left-button events
 * to press_, and apply() acts on the result: a move goes to carry_ and a new layout, a click to
 * activate(), a drop to the stored place. The returned bool says whether the event is consumed. A
 * right or Ctrl press goes to showMenu() without reaching press_.
 */
#include "Strip/Controller/DesktopOverlay.h"

#include <limits>
#include <memory>
#include <variant>

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "Filters/WaitingFilter.h"
#include "L10n/Localizer.h"
#include "Model/AppModel.h"
#include "Platform/ScreenSource.h"
#include "Platform/Screens.h"
#include "Prompts/Prompts.h"
#include "Strip/Controller/StripContextMenu.h"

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
      // Comes before down() reads its arguments: dropping a carried strip lays it out again, which
      // may change both the offset and the target under the pointer.
      dropStalePress(true);
      return apply(press_.down(at, placement_.offset, targetAt(at), clickCount, time));
    case QEvent::MouseButtonRelease:
      return left && apply(press_.up());
    case QEvent::MouseMove:
      // A move event names no button of its own, so the held ones are asked.
      return event.buttons().testFlag(Qt::LeftButton) && apply(press_.dragged(at, time));
    default:
      return false;
  }
}

bool DesktopOverlay::apply(const StripPress::Result& result) {
  if (const auto* move = std::get_if<StripPress::Move>(&result)) {
    state_.setHovered(std::nullopt);
    carry_.move(move->offset, cursor(), press_.target(), desk_.screens->screens(),
                [this](const ScreenInfo& screen) { return home(screen); });
    relayout();
    return true;
  }
  if (const auto* entered = std::get_if<StripPress::Enter>(&result)) {
    activate(entered->target);
    updateHover(false);
    return true;
  }
  if (std::holds_alternative<StripPress::Dropped>(result)) {
    carry_.drop(placement_.offset, desk_.screens->screens());
    relayout();
    return true;
  }
  if (std::holds_alternative<StripPress::Handled>(result)) return true;
  // Results with nothing to carry out here let the event through, after the hover is worked out
  // afresh.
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

void DesktopOverlay::dropStalePress(bool atNewPress) {
  // Asking the server costs a round trip, so only a pending press asks.
  if (!press_.isActive()) return;
  // A new press proves the release was lost, however soon it comes.
  const bool buttonDown = !atNewPress && desk_.leftButtonDown();
  // Infinity is later than any press, so no time limit in the check can keep the old one alive.
  const double now = atNewPress ? std::numeric_limits<double>::infinity() : desk_.uptime();
  const auto answer = press_.cancelIfStale(buttonDown, now);
  if (!answer) return;
  const auto* cancelled = std::get_if<StripPress::Cancelled>(&*answer);
  // A press that never moved the strip has left no carry to undo.
  if (!cancelled || !cancelled->wasMoving) return;
  carry_.forget();
  // forget() stops the landing timer that would clear this record, so it is cleared here.
  state_.setDrag(std::nullopt);
  relayout();
}

void DesktopOverlay::askShowAll() {
  if (!placement_.hint) return;
  const WaitingFilter::ShowAllPrompt prompt = WaitingFilter::showAllPrompt(
      *placement_.hint, model_.settings().theme(), Localizer::current());
  // The answer may come after the model has gone, hence the weak pointer; a no leaves the setting
  // as it is.
  Prompts::confirmShowAll(model_.alerts(), prompt,
                          [model = QPointer<AppModel>(&model_)](bool showAll) {
                            if (model && showAll) model->settings().setWaitingOnlyStrip(false);
                          });
}

bool DesktopOverlay::showMenu(QMouseEvent*, Point at) {
  const std::optional<StripTarget> under = targetAt(at);
  if (!under || !panel_) return false;
  const StripContextMenu::Target target = StripContextMenu::Target::of(*under, model_.settings());
  // The entries run after the menu has closed, and not at all once the strip has stopped.
  const std::unique_ptr<QMenu> menu = StripContextMenu::build(
      target, model_.settings(), context_.get(),
      [this, id = under->friendID()](OverlayMenuItem entry) {
        StripContextMenu::perform(entry, id, model_, {[this] { fold(); }, [this] { unfold(); }});
      });
  // exec() runs its own event loop until the menu closes, so the pointer may be elsewhere by then
  // and the hover is worked out again.
  menu->exec(Screens::toQt(at, desk_.primary()).toPoint());
  updateHover(false);
  return true;
}
