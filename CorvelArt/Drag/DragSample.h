#pragma once

// One pointer sample of a drag: art time, and a point of the strip's view with y growing down.
struct DragSample {
  double t = 0;
  double x = 0;
  double y = 0;

  bool operator==(const DragSample&) const = default;
};
