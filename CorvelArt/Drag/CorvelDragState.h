#pragma once

#include <optional>
#include <vector>

#include "Drag/DragPose.h"
#include "Drag/DragSample.h"

// One drag of characters, as each carried character sees it: from the press through the
// pointer's last 0.8 s to the landing. A value: the pose at any time is drawn from it afresh.
struct CorvelDragState {
  // How long a landing plays after the drop.
  static constexpr double settleTime = 0.4;

  // Art time of the press.
  double startedAt = 0;
  // Art time of the release; none while carried.
  std::optional<double> droppedAt;
  // In time order, the last 0.8 s only.
  std::vector<DragSample> samples;
  // The desktop's reduce-motion setting when the drag began: no tilt and no bob.
  bool reduceMotion = false;
  // Of the character reading this copy; 0 for the grabbed one.
  int order = 0;
  // When present, the pose at every time.
  std::optional<DragPose> fixed;

  CorvelDragState(double startedAt_, bool reduceMotion_)
      : startedAt(startedAt_), reduceMotion(reduceMotion_) {}

  // Appends the sample and forgets those more than 0.8 s older than it.
  void record(const DragSample& sample);

  CorvelDragState following(int followOrder) const;

  // Until the landing has settled; always with a fixed pose.
  bool isAnimating(double t) const;

  DragPose pose(double t) const;

  bool operator==(const CorvelDragState&) const = default;
};
