#pragma once

#include <optional>
#include <string>

#include "L10n/AppTheme.h"
#include "Notify/NotificationRateLimiter.h"
#include "Sound/SoundEffect.h"
#include "State/CorvelState.h"
#include "Time/Instant.h"

// Which sound plays when the user picks up or drops the strip, and when a busy session
// finishes, with at most one finishing chime per session a minute. `quiet`: the screen is
// locked or asleep.
class SoundPlanner {
 public:
  static constexpr double chimeInterval = 60;

  static std::optional<SoundEffect> pickUp(bool effects, bool quiet);
  static std::optional<SoundEffect> drop(bool effects, bool quiet);

  // The chime for a session that just finished after being busy; the limiter records only
  // chimes that sound.
  std::optional<SoundEffect> stateChanged(const std::string& id,
                                          const std::optional<CorvelState>& from,
                                          const CorvelState& to, bool chime, bool quiet,
                                          Instant now, AppTheme theme);

  const NotificationRateLimiter& chimes() const { return chimes_; }

 private:
  NotificationRateLimiter chimes_{chimeInterval};
};
