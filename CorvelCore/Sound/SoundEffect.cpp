#include "Sound/SoundEffect.h"

namespace {

// The named sound and the freedesktop sound theme's event that stands for it.
struct Sound {
  std::string_view systemName;
  std::string_view eventID;
};

constexpr Sound soundOf(SoundEffect::Case effect) {
  switch (effect) {
    case SoundEffect::pickUp:
      return {"Pop", "audio-volume-change"};
    case SoundEffect::drop:
      return {"Bottle", "device-added"};
    case SoundEffect::done:
      return {"Glass", "complete"};
    case SoundEffect::doneQuiet:
      return {"Purr", "message"};
  }
  return {};
}

}  // namespace

std::string_view SoundEffect::systemName() const { return soundOf(value_).systemName; }

std::string_view SoundEffect::eventID() const { return soundOf(value_).eventID; }
