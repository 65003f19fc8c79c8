#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "State/CorvelState.h"

// The speech-bubble text of a waiting friend, cut to fit, and the title of the notification for
// a friend in trouble or waiting for the user. Lengths count user-perceived characters.
namespace OverlayText {

inline constexpr std::size_t bubbleLimit = 20;
inline constexpr std::size_t seriousLabelLimit = 28;

// The dessert bubble; only a friend that needs attention has one.
std::optional<std::string> bubble(std::string_view name, const CorvelState& state,
                                  const Localizer& localizer);
// The bubble in the theme's wording.
std::optional<std::string> label(std::string_view name, const CorvelState& state, AppTheme theme,
                                 const Localizer& localizer);
// Trouble and needs-attention only; the name is never shortened here.
std::optional<std::string> notification(std::string_view name, const CorvelState& state,
                                        AppTheme theme, const Localizer& localizer);

}  // namespace OverlayText
