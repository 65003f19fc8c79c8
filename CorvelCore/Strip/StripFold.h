#pragma once

#include <string_view>

// The strip folded into one small badge: the ids that stand for its controls, and the timing of
// the fold animation (items fold one after another, then the badge comes in).
namespace StripFold {

// The leading U+0001 keeps both ids apart from every session id, so they can travel in the
// slots that carry friend ids.
inline constexpr std::string_view buttonID = "\x01strip-fold-button";
inline constexpr std::string_view badgeID = "\x01strip-fold-badge";

inline constexpr double itemDuration = 0.26;
inline constexpr double stagger = 0.035;
inline constexpr double badgeDuration = 0.32;
// The plain cross-fade used instead when the system asks for reduced motion.
inline constexpr double fadeDuration = 0.2;

// Seconds before item `index` of `count` starts moving; folding runs from the last item.
double delay(int index, int count, bool folding);
// From the start of a fold until the last item has finished.
double totalDuration(int count);

}  // namespace StripFold
