/*
 * Gathers the state of the models and the controller into one OverlayContent and hands it to the
 * view when a source signals a change. No change is passed on piecemeal: feed() has content()
 * build the whole afresh, and fed() then reports what the view answered. A changed lineup goes
 * through lineupChanged(), which tells the activity gate first.
 */
#include "Strip/Controller/OverlayRoot.h"

#include "Model/AppModel.h"
#include "Strip/Controller/OverlayLiveState.h"
#include "Strip/Picture/OverlayView.h"

OverlayRoot::OverlayRoot(AppModel& model, OverlayLiveState& state, OverlayView& view,
                         QObject* parent)
    : QObject(parent), model_(model), state_(state), view_(view) {
  AppSettings& settings = model.settings();
  ActivityGate& gate = model.gate();
  for (const auto signal :
       {&OverlayLiveState::placementChanged, &OverlayLiveState::hoveredChanged,
        &OverlayLiveState::dragChanged, &OverlayLiveState::grabbedChanged,
        &OverlayLiveState::foldChanged, &OverlayLiveState::showFoldButtonChanged,
        &OverlayLiveState::surfaceChanged})
    connect(&state, signal, this, &OverlayRoot::feed);
  for (const auto signal : {&AppModel::storeWakingChanged, &AppModel::inFlightChanged,
                            &AppModel::celebratingChanged, &AppModel::wakingChanged})
    connect(&model, signal, this, &OverlayRoot::feed);
  connect(&model.stripLineup(), &StripLineup::changed, this, &OverlayRoot::lineupChanged);
  connect(&settings, &AppSettings::themeChanged, this, &OverlayRoot::feed);
  connect(&gate, &ActivityGate::lowPowerModeChanged, this, &OverlayRoot::feed);
  connect(&gate, &ActivityGate::calmIDsChanged, this, [this] {
    // noteFriends() may change the calm IDs while lineupChanged() is still running; a feed then
    // would be one too many, as that method feeds at its end.
    if (!notingLineup_) feed();
  });
  connect(&gate, &ActivityGate::overlayPausedChanged, this, &OverlayRoot::feed);
  connect(&model.reduceMotion(), &ReduceMotion::changed, this, &OverlayRoot::feed);
  // The first feed, run before anyone can have connected to fed().
  lineupChanged();
}

OverlayContent OverlayRoot::content() const {
  const AppSettings& settings = model_.settings();
  const ActivityGate& gate = model_.gate();
  OverlayContent content;
  content.placement = state_.placement();
  // Behind a badge the friends stay empty, which leaves the calm set below empty too.
  if (!content.placement.badge) content.friends = model_.stripLineup().shown();
  content.hovered = state_.hovered();
  content.busy = model_.inFlight();
  for (const std::string& id : model_.store().waking.value()) content.busy.insert(id);
  // Only the friends drawn, so that a change of the others' calm changes no content.
  const bool lowPower = gate.lowPowerMode();
  // In low power every shown friend is calm; otherwise, with a and b calm and only b shown, the
  // set is just b.
  for (const Friend& shown : content.friends)
    if (lowPower || gate.calmIDs().contains(shown.id)) content.calm.insert(shown.id);
  content.drag = state_.drag();
  content.grabbed = state_.grabbed();
  content.celebrating = model_.celebrating();
  content.waking = model_.waking();
  content.theme = settings.theme();
  content.fold = state_.fold();
  content.showFoldButton = state_.showFoldButton();
  content.environment.paused = gate.overlayPaused();
  content.environment.minimumFrameInterval = minimumFrameInterval;
  content.environment.reduceMotion = model_.reduceMotion().value();
  content.environment.surface = state_.surface();
  return content;
}

void OverlayRoot::feed() { emit fed(view_.setContent(content())); }

void OverlayRoot::lineupChanged() {
  notingLineup_ = true;
  model_.gate().noteFriends(model_.stripLineup().shown(), model_.now());
  notingLineup_ = false;
  feed();
}
