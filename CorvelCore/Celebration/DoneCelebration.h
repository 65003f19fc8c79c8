#pragma once

#include <optional>

#include "State/CorvelState.h"

// The little burst a friend shows when its work is done. States compare by case only.
namespace DoneCelebration {

inline constexpr double duration = 0.9;  // seconds
// The room a celebration needs around the character, as a multiple of its radius.
inline constexpr double reach = 1.35;

// Only a friend that was busy, in trouble, waiting or new is celebrated on becoming done.
bool shouldCelebrate(const std::optional<CorvelState>& from, const CorvelState& to);

// The largest radius that suits the character's size and still fits the room, in whole points.
double radius(double character, double room);

}  // namespace DoneCelebration
