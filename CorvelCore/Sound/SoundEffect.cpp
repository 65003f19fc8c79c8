#include "Sound/SoundEffect.h"

std::string_view SoundEffect::systemName() const {
  switch (value_) {
    case pickUp:
      return "Pop";
    case drop:
      return "Bottle";
    case done:
      return "Glass";
    case doneQuiet:
      return "Purr";
  }
  return {};
}
