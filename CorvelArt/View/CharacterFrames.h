#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include <QPainter>
#include <QPointF>

#include "Characters/CharacterAssignment.h"
#include "Faces/FaceMode.h"
#include "Motion/ArtEnvironment.h"
#include "Paint/KeptFrames.h"
#include "Paint/Surface.h"
#include "State/CorvelState.h"

class CharacterView;

// What a kept picture of a character shows: its look, which layer of the frame, the phase of
// that layer's motion and the surface it is drawn for. Friends of the same look at the same
// phase share one picture.
struct CharacterFrameKey {
  enum class Layer : std::uint8_t {
    // The breathing body at a kept depth, without the open eyes where they blink.
    calmPose,
    // The open eyes on a kept calm pose.
    calmEyes,
    calmBadge,
    // A frame of the state's body cycle, without the face's lively parts.
    motionBody,
    // A frame of the state's badge cycle.
    motionBadge,
  };

  // Badges show the state alone, so they leave the assignment at its default.
  CharacterAssignment assignment;
  CorvelState::Kind state = CorvelState::Kind::unknown;
  double size = 0;
  std::optional<FaceMode> face;
  Layer layer = Layer::calmPose;
  int phase = 0;
  Surface surface = Surface::blended;

  bool operator==(const CharacterFrameKey&) const = default;
};

template <>
struct std::hash<CharacterFrameKey> {
  std::size_t operator()(const CharacterFrameKey& key) const noexcept;
};

// Characters drawn from pictures painted once: a calm friend from the nearest of a few kept
// breathing poses, a friend in full motion from its state's cycle painted at display-frame dates.
// A host that paints characters frame after frame owns one and hands it to each paint.
class CharacterFrames {
 public:
  using Store = KeptFrames<CharacterFrameKey>;
  // The kept breathing depths, evenly spaced from out to in.
  static constexpr int calmPoses = 9;
  // The frames a second a cycle in motion is kept at.
  static constexpr double motionFrameRate = 30;

  explicit CharacterFrames(std::size_t budget = Store::defaultBudget) : store_(budget) {}

  // Switched off, every paint falls to the painter and every calm date is an update.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  // Draws the frame from kept pictures, false when it takes none of them: a drag, a turned or
  // sheared painter, a state whose motion has no cycle.
  bool paint(const CharacterView& view, QPainter& painter, QPointF frameTopLeft, double t,
             const ArtEnvironment& environment);

  // The update after the one at `after`: for a calm friend the next calm date whose kept pose or
  // blink differs from that at `after`, else the timeline's.
  std::optional<double> nextChange(const CharacterView& view, const ArtEnvironment& environment,
                                   double after, double frameInterval) const;

  Store::Stats stats() const { return store_.stats(); }

  // The kept pose nearest a breathing depth, and that pose's depth.
  static int poseIndex(double depth);
  static double poseDepth(int index);
  // The seconds after which the body, and the badge, of a friend in full motion repeat; none when
  // they never do within a few seconds.
  static std::optional<double> bodyCycle(const CorvelState& state, FaceMode face);
  static std::optional<double> badgeCycle(CorvelState::Kind state);
  // The kept frame of a cycle nearest art time t, counted in display frames from its start.
  static int cycleFrame(double t, double cycle);

 private:
  // With the painter's origin at the frame's top left.
  void paintCalm(const CharacterView& view, QPainter& painter, double t,
                 const ArtEnvironment& environment);
  void paintInMotion(const CharacterView& view, QPainter& painter, double t,
                     const ArtEnvironment& environment, double bodyCycle);
  // Through the store, else painted straight.
  void layer(QPainter& painter, const CharacterFrameKey& key, const QRectF& bounds, double now,
             const DeviceGroup::Operations& draw);

  Store store_;
  bool enabled_ = true;
};
