#pragma once

// A spring that carries a value from 0 to 1, starting at rest, in closed form. `response` is the
// period in seconds of the undamped spring, so ω0 = 2π / response; `damping` is the damping
// ratio ζ: below 1 it overshoots and rings, 1 or above it creeps in.
struct DampedSpring {
  double response = 0.5;
  double damping = 1;

  // Where the value is t seconds after the start; 0 before it.
  double value(double t) const;

  // When the ringing's envelope e^(−ζω0·t) / √(1 − ζ²) falls to `epsilon`: the time after
  // which an underdamped spring stays within `epsilon` of 1.
  double settlingTime(double epsilon) const;
};
