#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"

// The strip folded into one small badge: the badge's texts and the timing of the fold animation
// (items fold one after another, then the badge comes in).
namespace StripFold {

inline constexpr double itemDuration = 0.26;
inline constexpr double stagger = 0.035;
inline constexpr double badgeDuration = 0.32;
// The plain cross-fade used instead when the system asks for reduced motion.
inline constexpr double fadeDuration = 0.2;

// Friends waiting for the user, whatever they wait for.
int waitingCount(const std::vector<Friend>& friends);

// The count of friends, or of waiting friends when any wait.
std::string badgeText(std::int64_t total, std::int64_t waiting, AppTheme theme,
                      const Localizer& localizer);
std::string accessibilityText(std::int64_t total, std::int64_t waiting, AppTheme theme,
                              const Localizer& localizer = Localizer::current());

// Seconds before item `index` of `count` starts moving; folding runs from the last item.
double delay(int index, int count, bool folding);
// From the start of a fold until the last item has finished.
double totalDuration(int count);

}  // namespace StripFold
