#pragma once

#include <string>
#include <vector>

#include "Platform/SoundPlayer.h"

// Records the event of each sound it is asked to play.
class FakeSoundPlayer : public SoundPlayer {
 public:
  std::vector<std::string> played;

  void play(SoundEffect effect) override { played.emplace_back(effect.eventID()); }
};
