#pragma once

#include "Platform/SoundPlayer.h"

struct ca_context;

// The effects as the desktop sound theme's events through libcanberra, at 0.4 of full volume.
// The context connects to the sound server on the first sound, not before. Without a working
// backend (no server, no device) the first sound fails: the player says so once in its log,
// keeps the backend's own complaints off standard error, and plays nothing after.
class CanberraSoundPlayer : public SoundPlayer {
 public:
  CanberraSoundPlayer();
  ~CanberraSoundPlayer() override;
  CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
  CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

  void play(SoundEffect effect) override;

 private:
  // Ends the sounds for good after `error`, with the one line that says why.
  void giveUp(int error);

  ca_context* context_ = nullptr;
  bool opened_ = false;
};
