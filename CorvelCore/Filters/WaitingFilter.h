#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "State/CorvelState.h"

// The waiting-only mode: a list keeps only the friends that wait for the user, and tells how
// many it left out.
namespace WaitingFilter {

inline constexpr std::string_view stripKey = "waitingOnlyStrip";
inline constexpr std::string_view corvelKey = "waitingOnlyCorvel";

struct Filtered {
  std::vector<Friend> shown{};
  std::int64_t hidden = 0;

  bool operator==(const Filtered&) const = default;
};

// True only for a stored Boolean true.
bool enabled(const std::optional<nlohmann::json>& stored);

struct Settings {
  bool strip = false;   // the desktop strip
  bool corvel = false;  // the Corvel window

  // From the values the settings hold under `stripKey` and `corvelKey`.
  static Settings fromStored(const std::optional<nlohmann::json>& strip,
                             const std::optional<nlohmann::json>& corvel);

  bool operator==(const Settings&) const = default;
};

// The question that offers to switch the filter off, with its two buttons.
struct ShowAllPrompt {
  std::string title{};
  std::string showAll{};
  std::string keepHidden{};

  bool operator==(const ShowAllPrompt&) const = default;
};

// False only while the friend gets on with its work by itself.
bool isWaiting(const CorvelState& state);

// The friends in their order and 0 when off; else the waiting ones and how many were left out.
Filtered apply(const std::vector<Friend>& friends, bool waitingOnly);

// How many to mention, when filtering hides any.
std::optional<std::int64_t> stripHint(bool filtering, std::int64_t hidden);

// A selection survives while its friend is shown or the user holds it.
bool keepsSelection(const std::string& id, const std::set<std::string>& shown,
                    const std::optional<std::string>& held);

std::string pillText(std::int64_t hidden, AppTheme theme, const Localizer& localizer);
std::string hiddenHint(std::int64_t hidden, AppTheme theme, const Localizer& localizer);
ShowAllPrompt showAllPrompt(std::int64_t hidden, AppTheme theme, const Localizer& localizer);

}  // namespace WaitingFilter
