#pragma once

#include <optional>
#include <string>

#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "Badges/StateBadge.h"
#include "Characters/CharacterAssignment.h"
#include "Drawing/CharacterArt.h"
#include "Drawing/CharacterDrawing.h"
#include "Motion/ArtEnvironment.h"
#include "Palette/CharacterPalette.h"
#include "State/CorvelState.h"

class CharacterFrames;

// A friend's animated dessert in a state, in a `size` square, with its state badge at the top
// right. The character's canvas reaches `pad` beyond the square on every side, for its border,
// shadow, hop and lift, and the badge beyond its top right corner. Positions are relative to the
// square's top left.
class CharacterView {
 public:
  CharacterView(CharacterAssignment assignment, CorvelState state, double size);

  const CharacterAssignment& assignment() const { return assignment_; }
  const CorvelState& state() const { return state_; }
  double size() const { return size_; }
  // Points per unit of the 140 box.
  double unit() const { return size_ / 140; }
  double pad(const ArtEnvironment& environment) const;
  double badgeHeight() const;
  QPointF badgeOrigin() const;
  // Calm without a drag: the badge stands still, apart from the timeline.
  static bool isCalm(const ArtEnvironment& environment);

  // The character's canvas, (size + 2 pad) square.
  QRectF canvasRect(const ArtEnvironment& environment) const;
  // Where the badge's canvas lies at art time t, lifted with a carried character.
  QRectF badgeRect(const ArtEnvironment& environment, double t) const;
  // All that a frame may paint.
  QRectF overflowRect(const ArtEnvironment& environment, double t) const;

  // One frame at art time t, the square's top left at `frameTopLeft`. Leaves the painter as it
  // found it. With `frames`, a host that paints this character frame after frame draws it from
  // the pictures kept there where it can.
  void paint(QPainter& painter, QPointF frameTopLeft, double t, const ArtEnvironment& environment,
             CharacterFrames* frames = nullptr) const;

  // The parts of a frame, for hosts that keep some of them. The drawing at art time t, which they
  // may change; the character as a drawing says, clipped to its canvas; the badge at art time t.
  CharacterDrawing drawing(double t, const ArtEnvironment& environment) const;
  void paintCharacter(QPainter& painter, QPointF frameTopLeft, const CharacterDrawing& drawing,
                      const ArtEnvironment& environment) const;
  void paintBadge(QPainter& painter, QPointF frameTopLeft, double t,
                  const ArtEnvironment& environment) const;
  // The badge's own time at art time t: a calm character's badge stands still.
  static double badgeTime(const ArtEnvironment& environment, double t);

  // The update after the one at art time `after`, as the timeline of this environment runs.
  static std::optional<double> nextUpdate(const ArtEnvironment& environment, double after,
                                          double frameInterval);

  // The dessert's name, never its variant.
  static std::string displayName(CharacterAssignment assignment);
  // "푸링, 진행 중": the name, then the state.
  static std::string accessibilityLabel(CharacterAssignment assignment, const CorvelState& state);
  // This view's label.
  std::string label() const { return accessibilityLabel(assignment_, state_); }

 private:
  // How far the drag pose at t lifts the badge, in points.
  double badgeLift(const ArtEnvironment& environment, double t) const;

  CharacterAssignment assignment_;
  CorvelState state_;
  double size_;
  const CharacterArt* art_;
  CharacterPalette palette_;
};
