#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Strip/Controller/StripLayout.h"
#include "Strip/Picture/OverlayContent.h"

// A strip of friends above a bottom Dock, or beside a left one, as the layout pass places it.
namespace StripFixture {

inline const ScreenInfo bottomDock{"DP-1", Rect(0, 0, 1440, 900), Rect(0, 70, 1440, 805)};
inline const ScreenInfo leftDock{"DP-1", Rect(0, 0, 1440, 900), Rect(70, 0, 1370, 875)};
inline constexpr double hiddenInset = 62;
// Every picture at one art time, the characters' own motion frozen there.
inline constexpr double now = 1000;

inline Friend friendNamed(std::string id, std::string name, CorvelState state,
                          CharacterID character = CharacterID::pudding) {
  Friend f;
  f.id = std::move(id);
  f.name = std::move(name);
  f.state = std::move(state);
  f.character = {character, 0};
  return f;
}

inline OverlayContent content(std::vector<Friend> friends, AppTheme theme = AppTheme::dessert,
                              const ScreenInfo& screen = bottomDock, int cells = -1,
                              std::optional<int> hint = std::nullopt, Size hintSize = {}) {
  OverlayContent made;
  const int count = cells < 0 ? static_cast<int>(friends.size()) : cells;
  made.placement =
      StripLayout::unfolded(screen, StripShape{}, theme, count, hint, hintSize, hiddenInset);
  made.friends = std::move(friends);
  made.theme = theme;
  made.environment.frozenTime = now;
  return made;
}

// The ids of the strip's friends, but those in `except`: a calm set where only those move.
inline std::set<std::string> idsOf(const OverlayContent& strip,
                                   const std::set<std::string>& except = {}) {
  std::set<std::string> ids;
  for (const Friend& f : strip.friends)
    if (!except.contains(f.id)) ids.insert(f.id);
  return ids;
}

}  // namespace StripFixture
