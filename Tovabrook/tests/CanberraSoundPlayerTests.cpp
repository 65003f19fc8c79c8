#include <cstdlib>

#include <gtest/gtest.h>

#include "Platform/CanberraSoundPlayer.h"

namespace {

TEST(CanberraSoundPlayer, WithoutASoundDeviceEverySoundIsSilent) {
  // A driver that does not exist stands for a machine without sound.
  ::setenv("CANBERRA_DRIVER", "no-such-driver", 1);
  {
    CanberraSoundPlayer player;
    for (const auto effect :
         {SoundEffect::pickUp, SoundEffect::drop, SoundEffect::done, SoundEffect::doneQuiet}) {
      player.play(effect);
      player.play(effect);
    }
  }
  ::unsetenv("CANBERRA_DRIVER");
  SUCCEED();
}

}  // namespace
