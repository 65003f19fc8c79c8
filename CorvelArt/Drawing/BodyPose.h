#pragma once

#include "State/CorvelState.h"

// How a state moves the body, about its bottom centre: an offset in box units, a scale and a
// turn in degrees, clockwise on screen. The default is the rest pose.
struct BodyPose {
  double dx = 0;
  double dy = 0;
  double sx = 1;
  double sy = 1;
  double rot = 0;

  // The state's pose at art time t; in calm motion every state breathes.
  static BodyPose of(const CorvelState& state, double t, bool calm);

  // The seconds after which the state's pose comes round again.
  static double period(const CorvelState& state, bool calm);

  // How deep the breath is at art time t, 0 (out) to 1 (in), and the pose at that depth:
  // breathing is one eased depth that widens and flattens the body together.
  static double breathDepth(const CorvelState& state, double t);
  static BodyPose breath(double depth);

  bool operator==(const BodyPose&) const = default;
};
