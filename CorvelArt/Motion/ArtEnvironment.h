#pragma once

#include <optional>

#include "Drag/CorvelDragState.h"
#include "Faces/FaceMode.h"
#include "Paint/Surface.h"

// What the hosts steer every drawing below them with, handed down each paint call. A host that
// changes an entry for part of its content paints that part with a changed copy. Every entry has
// its default, so that hosts name only the ones they set.
struct ArtEnvironment {
  // Timelines stop and each drawing keeps its last frame.
  bool paused = false;
  // Characters breathe instead of acting out their state, and update on the calm schedule.
  bool calmMotion = false;
  // Seconds at least between two frames.
  std::optional<double> minimumFrameInterval{};
  // Art time of the one frame drawn, with no timeline at all.
  std::optional<double> frozenTime{};
  // One face for every character.
  std::optional<FaceMode> faceOverride{};
  // The drag the characters take their pose from.
  std::optional<CorvelDragState> dragState{};
  // The desktop's reduce-motion setting.
  bool reduceMotion = false;
  // Where the drawing shows; on an opaque surface nothing casts a shadow.
  Surface surface = Surface::blended;

  bool operator==(const ArtEnvironment&) const = default;
};
