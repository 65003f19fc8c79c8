#include "Platform/CanberraSoundPlayer.h"

#include <dlfcn.h>

#include <cstdint>
#include <string>

#include <canberra.h>

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(soundLog, "Tovabrook.sound")

namespace {

// 0.4 of full volume, in decibels.
constexpr const char* volume = "-7.96";

// One id per effect, so that an effect cancels only its own earlier sound.
std::uint32_t soundID(SoundEffect effect) {
  return static_cast<std::uint32_t>(static_cast<SoundEffect::Case>(effect)) + 1;
}

// alsa-lib prints each failed open of a device to standard error, about eight lines a sound on a
// machine without one; the player's own line says it instead. The library stays loaded, so
// that the backend that loads it later finds the handler in place.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
  static const bool quieted = [] {
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return false;
    using SetHandler = int (*)(AlsaErrorHandler);
    const auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"));
    return set && set(&ignoreAlsaError) == 0;
  }();
  (void)quieted;
}

}  // namespace

CanberraSoundPlayer::CanberraSoundPlayer() {
  if (const int error = ca_context_create(&context_); error != CA_SUCCESS) {
    context_ = nullptr;
    qCInfo(soundLog, "no sounds: %s", ca_strerror(error));
  }
}

CanberraSoundPlayer::~CanberraSoundPlayer() {
  if (context_) ca_context_destroy(context_);
}

void CanberraSoundPlayer::play(SoundEffect effect) {
  if (!context_) return;
  if (!opened_) {
    quietAlsa();
    if (const int error = ca_context_open(context_); error != CA_SUCCESS) return giveUp(error);
    opened_ = true;
  }
  const std::uint32_t id = soundID(effect);
  const std::string event(effect.eventID());
  ca_context_cancel(context_, id);
  // The theme's events are all in the fallback theme, so a failure is the backend's.
  if (const int error = ca_context_play(context_, id, CA_PROP_EVENT_ID, event.c_str(),
                                        CA_PROP_CANBERRA_VOLUME, volume, nullptr);
      error != CA_SUCCESS)
    giveUp(error);
}

void CanberraSoundPlayer::giveUp(int error) {
  qCInfo(soundLog, "no sounds: %s", ca_strerror(error));
  ca_context_destroy(context_);
  context_ = nullptr;
}
