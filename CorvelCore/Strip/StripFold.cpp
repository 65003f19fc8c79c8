/*
 * Counts the waiting friends, words the badge and times the staggered fold.
 */
#include "Strip/StripFold.h"

#include <algorithm>

namespace StripFold {

int waitingCount(const std::vector<Friend>& friends) {
  return static_cast<int>(std::count_if(friends.begin(), friends.end(), [](const Friend& f) {
    return f.state.kind() == CorvelState::Kind::needsAttention;
  }));
}

std::string badgeText(std::int64_t total, std::int64_t waiting, AppTheme theme,
                      const Localizer& localizer) {
  const bool serious = theme == AppTheme::serious;
  const std::optional<std::string_view> context =
      serious ? std::optional<std::string_view>("serious") : std::nullopt;
  if (waiting <= 0) return localizer.trnc(context, serious ? "세션 %ld개" : "친구 %ld명", total);
  return localizer.trnc(context, serious ? "%ld개 세션이 기다려요" : "%ld명이 기다려요", waiting);
}

std::string accessibilityText(std::int64_t total, std::int64_t waiting, AppTheme theme,
                              const Localizer& localizer) {
  return localizer.lookup("줄 펼치기") + ", " + badgeText(total, waiting, theme, localizer);
}

// With 4 items, folding starts index 3 at once and index 0 after 0.105 s; unfolding reverses that.
// The clamp keeps an index outside the range from giving a negative delay.
double delay(int index, int count, bool folding) {
  const double step = folding ? static_cast<double>(count) - 1 - index : index;
  return std::max(step, 0.0) * stagger;
}

// Four items take 3 * 0.035 + 0.26 = 0.365 s; one or none takes 0.26 s.
double totalDuration(int count) {
  return std::max(static_cast<double>(count) - 1, 0.0) * stagger + itemDuration;
}

}  // namespace StripFold
