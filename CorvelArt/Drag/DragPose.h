#pragma once

// How a carried or landing character stands. The drawing moves it by (0, bob - rise), scales it
// by (lift·sx, lift·sy) about its bottom centre and turns it by tilt about its top centre. The
// default is the neutral pose.
struct DragPose {
  // Hanging from the pointer.
  bool carried = false;
  // Degrees, positive for motion to the right.
  double tilt = 0;
  double lift = 1;
  // Upwards, in units of the character box.
  double rise = 0;
  // Zero or negative (upwards), in units of the character box.
  double bob = 0;
  double sx = 1;
  double sy = 1;
  // Progress of the landing puff, 0 to 1.
  double puff = 0;
  // How much of the state's own pose is laid over this one, 0 to 1.
  double stateMix = 1;

  // Fully picked up.
  static const DragPose lifted;

  bool operator==(const DragPose&) const = default;
};

inline constexpr DragPose DragPose::lifted = {
    .carried = true, .lift = 1.06, .rise = 5, .stateMix = 0};
