#include "Platform/CanberraSoundPlayer.h"

#include <cstdint>
#include <string>

#include <canberra.h>

namespace {

// 0.4 of full volume, in decibels.
constexpr const char* volume = "-7.96";

// One id per effect, so that an effect cancels only its own earlier sound.
std::uint32_t soundID(SoundEffect effect) {
  return static_cast<std::uint32_t>(static_cast<SoundEffect::Case>(effect)) + 1;
}

}  // namespace

CanberraSoundPlayer::CanberraSoundPlayer() {
  if (ca_context_create(&context_) != CA_SUCCESS) context_ = nullptr;
}

CanberraSoundPlayer::~CanberraSoundPlayer() {
  if (context_) ca_context_destroy(context_);
}

void CanberraSoundPlayer::play(SoundEffect effect) {
  if (!context_) return;
  const std::uint32_t id = soundID(effect);
  const std::string event(effect.eventID());
  ca_context_cancel(context_, id);
  ca_context_play(context_, id, CA_PROP_EVENT_ID, event.c_str(), CA_PROP_CANBERRA_VOLUME, volume,
                  nullptr);
}
