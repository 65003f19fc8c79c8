#pragma once

#include "Platform/SoundPlayer.h"

struct ca_context;

// The effects as the desktop sound theme's events through libcanberra, at 0.4 of full volume.
// The context connects to the sound server on the first sound, not before; without a server,
// a device or the theme's sound, nothing is heard and nothing fails.
class CanberraSoundPlayer : public SoundPlayer {
 public:
  CanberraSoundPlayer();
  ~CanberraSoundPlayer() override;
  CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
  CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

  void play(SoundEffect effect) override;

 private:
  ca_context* context_ = nullptr;
};
