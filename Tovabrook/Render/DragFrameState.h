#pragma once

#include <optional>

#include "Drag/CorvelDragState.h"
#include "Geometry/Vector.h"

// One frame of the looping animation in which the strip is picked up, carried along the Dock and
// put down, first from left to right and then back. A value worked out from the frame's number
// alone, so frames can be drawn in any order.
struct DragFrameState {
  static constexpr int frameCount = 114;

  // The frozen art time the frame is drawn at.
  double time = 0;
  // The strip's offset from its home place, y growing down.
  Vector offset;
  // The drag record as a live drag would hold it at that moment; none while the strip rests.
  std::optional<CorvelDragState> drag;
  // The pointer is held down.
  bool pressed = false;
  // The friend under the pointer is being carried.
  bool grabbed = false;

  bool operator==(const DragFrameState&) const = default;
};

namespace Marketing {

// Frame `frame` of 0 to frameCount − 1, at a = frame / 25 s.
DragFrameState dragFrameState(int frame);

}  // namespace Marketing
