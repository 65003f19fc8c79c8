#pragma once

#include <optional>
#include <string>

#include <QObject>

#include "Drag/CorvelDragState.h"
#include "Paint/Surface.h"
#include "Strip/Controller/FoldPhase.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/StripTarget.h"

// The strip's transient state that its controller shares with its view. Each setter signals
// only when the value changes; an equal value is stored silently.
class OverlayLiveState : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const OverlayPlacement& placement() const { return placement_; }
  void setPlacement(const OverlayPlacement& value);
  const std::optional<std::string>& hovered() const { return hovered_; }
  void setHovered(const std::optional<std::string>& value);
  const std::optional<CorvelDragState>& drag() const { return drag_; }
  void setDrag(const std::optional<CorvelDragState>& value);
  // What the carried strip was picked up by.
  const std::optional<StripTarget>& grabbed() const { return grabbed_; }
  void setGrabbed(const std::optional<StripTarget>& value);
  const FoldPhase& fold() const { return fold_; }
  void setFold(const FoldPhase& value);
  bool showFoldButton() const { return showFoldButton_; }
  void setShowFoldButton(bool value);
  // Opaque while no compositor blends the strip's window with the desktop.
  Surface surface() const { return surface_; }
  void setSurface(Surface value);

 signals:
  void placementChanged();
  void hoveredChanged();
  void dragChanged();
  void grabbedChanged();
  void foldChanged();
  void showFoldButtonChanged();
  void surfaceChanged();

 private:
  template <typename Value>
  void assign(Value& field, const Value& value, void (OverlayLiveState::*changed)());

  OverlayPlacement placement_;
  std::optional<std::string> hovered_;
  std::optional<CorvelDragState> drag_;
  std::optional<StripTarget> grabbed_;
  FoldPhase fold_;
  bool showFoldButton_ = false;
  Surface surface_ = Surface::blended;
};
