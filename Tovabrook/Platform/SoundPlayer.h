#pragma once

#include "Sound/SoundEffect.h"

// Plays the app's short sounds; a sound that cannot play is silent.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Stops this effect's earlier sound when it still plays, then starts it again.
  virtual void play(SoundEffect effect) = 0;
};
