/*
 * Decides from two states whether a friend has really woken up.
 */
#include "Celebration/WakeCelebration.h"

namespace WakeCelebration {
namespace {

bool sleeps(CorvelState::Kind kind) {
  return kind == CorvelState::Kind::asleep || kind == CorvelState::Kind::deepSleep;
}

}  // namespace

bool shouldPlay(const std::optional<CorvelState>& from, const CorvelState& to) {
  if (!from || !sleeps(from->kind())) return false;
  // Drowsy and unknown do not count as awake, nor does passing between the two sleeps.
  return !sleeps(to.kind()) && to.kind() != CorvelState::Kind::drowsy &&
         to.kind() != CorvelState::Kind::unknown;
}

}  // namespace WakeCelebration
