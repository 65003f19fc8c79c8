#pragma once

#include <optional>

#include "State/CorvelState.h"

// The wake-up a friend shows when it leaves its sleep. States compare by case only.
namespace WakeCelebration {

inline constexpr double duration = 0.8;  // seconds

// From asleep or deep sleep into a state that is awake.
bool shouldPlay(const std::optional<CorvelState>& from, const CorvelState& to);

}  // namespace WakeCelebration
