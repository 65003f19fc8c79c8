/*
 * Returns the sound an event calls for, or nothing, and leaves the playing to the caller. Picking
 * up and dropping depend on the two flags alone, while a state change also passes through the
 * limiter that the planner keeps.
 */
#include "Sound/SoundPlanner.h"

#include "Celebration/DoneCelebration.h"

std::optional<SoundEffect> SoundPlanner::pickUp(bool effects, bool quiet) {
  if (!effects || quiet) return std::nullopt;
  return SoundEffect::pickUp;
}

std::optional<SoundEffect> SoundPlanner::drop(bool effects, bool quiet) {
  if (!effects || quiet) return std::nullopt;
  return SoundEffect::drop;
}

std::optional<SoundEffect> SoundPlanner::stateChanged(const std::string& id,
                                                      const std::optional<CorvelState>& from,
                                                      const CorvelState& to, bool chime, bool quiet,
                                                      Instant now, AppTheme theme) {
  // The chime sounds where the done celebration plays: a finish after new work.
  if (!DoneCelebration::shouldCelebrate(from, to)) return std::nullopt;
  if (!chime || quiet) return std::nullopt;
  // Asked last because an allowed chime is recorded: a muted finish must not use up the session's
  // minute.
  if (!chimes_.allow(id, now)) return std::nullopt;
  return theme == AppTheme::serious ? SoundEffect::doneQuiet : SoundEffect::done;
}
