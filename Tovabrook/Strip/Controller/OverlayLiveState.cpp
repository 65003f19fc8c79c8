/*
 * Holds what the strip's controller and view share, each setter going through assign() with the
 * signal that tells of its own field.
 */
#include "Strip/Controller/OverlayLiveState.h"

// Stores before it signals, so a slot that reads the getter finds the new value, and setting that
// same value again from within the slot ends at the comparison.
template <typename Value>
void OverlayLiveState::assign(Value& field, const Value& value,
                              void (OverlayLiveState::*changed)()) {
  if (field == value) return;
  field = value;
  emit(this->*changed)();
}

void OverlayLiveState::setPlacement(const OverlayPlacement& value) {
  assign(placement_, value, &OverlayLiveState::placementChanged);
}

void OverlayLiveState::setHovered(const std::optional<std::string>& value) {
  assign(hovered_, value, &OverlayLiveState::hoveredChanged);
}

void OverlayLiveState::setDrag(const std::optional<CorvelDragState>& value) {
  assign(drag_, value, &OverlayLiveState::dragChanged);
}

void OverlayLiveState::setGrabbed(const std::optional<StripTarget>& value) {
  assign(grabbed_, value, &OverlayLiveState::grabbedChanged);
}

void OverlayLiveState::setFold(const FoldPhase& value) {
  assign(fold_, value, &OverlayLiveState::foldChanged);
}

void OverlayLiveState::setShowFoldButton(bool value) {
  assign(showFoldButton_, value, &OverlayLiveState::showFoldButtonChanged);
}

void OverlayLiveState::setSurface(Surface value) {
  assign(surface_, value, &OverlayLiveState::surfaceChanged);
}
