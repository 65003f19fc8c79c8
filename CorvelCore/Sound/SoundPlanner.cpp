#include "Sound/SoundPlanner.h"

namespace {

// States a session finishes from; a drowsy or sleeping one that turns done did no new work.
bool wasBusy(const CorvelState& state) {
  switch (state.kind()) {
    case CorvelState::Kind::trouble:
    case CorvelState::Kind::needsAttention:
    case CorvelState::Kind::scheduled:
    case CorvelState::Kind::longRunning:
    case CorvelState::Kind::working:
    case CorvelState::Kind::newFriend:
      return true;
    case CorvelState::Kind::done:
    case CorvelState::Kind::drowsy:
    case CorvelState::Kind::asleep:
    case CorvelState::Kind::deepSleep:
    case CorvelState::Kind::unknown:
      return false;
  }
  return false;
}

}  // namespace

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
  if (to.kind() != CorvelState::Kind::done) return std::nullopt;
  if (!from || !wasBusy(*from)) return std::nullopt;
  if (!chime || quiet) return std::nullopt;
  if (!chimes_.allow(id, now)) return std::nullopt;
  return theme == AppTheme::serious ? SoundEffect::doneQuiet : SoundEffect::done;
}
