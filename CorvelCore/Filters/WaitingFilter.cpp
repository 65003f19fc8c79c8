/*
 * Decides which friends count as waiting, filters lists by that, and words the number left out.
 * Stored settings become flags through `enabled`, `apply` yields the shown friends with the hidden
 * count, and the text functions turn such a count into wording for the current theme.
 */
#include "Filters/WaitingFilter.h"

#include <algorithm>

namespace WaitingFilter {
namespace {

// The translation context of the plain wordings; lookups must use the same string as the catalogue
// entries.
constexpr std::string_view plainLook = "serious";

}  // namespace

bool enabled(const std::optional<nlohmann::json>& stored) {
  // The type check comes before get, which would throw on a string; a stored 1 or "true" thus
  // reads as off.
  return stored && stored->is_boolean() && stored->get<bool>();
}

Settings Settings::fromStored(const std::optional<nlohmann::json>& strip,
                              const std::optional<nlohmann::json>& corvel) {
  return {.strip = enabled(strip), .corvel = enabled(corvel)};
}

bool isWaiting(const CorvelState& state) {
  switch (state.kind()) {
    case CorvelState::Kind::scheduled:
    case CorvelState::Kind::longRunning:
    case CorvelState::Kind::working:
      return false;
    // A kind not named above counts as waiting, so a newly added one stays visible until it is
    // listed there.
    default:
      return true;
  }
}

Filtered apply(const std::vector<Friend>& friends, bool waitingOnly) {
  if (!waitingOnly) return {friends, 0};
  Filtered result;
  std::copy_if(friends.begin(), friends.end(), std::back_inserter(result.shown),
               [](const Friend& f) { return isWaiting(f.state); });
  // With 5 friends of whom 2 are waiting, shown holds 2 and hidden is 3.
  result.hidden = static_cast<std::int64_t>(friends.size() - result.shown.size());
  return result;
}

std::optional<std::int64_t> stripHint(bool filtering, std::int64_t hidden) {
  if (!filtering || hidden <= 0) return std::nullopt;
  return hidden;
}

bool keepsSelection(const std::string& id, const std::set<std::string>& shown,
                    const std::optional<std::string>& held) {
  // An empty `held` equals no id, so then only the shown set decides.
  return shown.contains(id) || held == id;
}

std::string pillText(std::int64_t hidden, AppTheme theme, const Localizer& localizer) {
  return theme.pick([&] { return localizer.trnc(std::nullopt, "%ld명 숨김", hidden); },
                    [&] { return localizer.trnc(plainLook, "%ld개 숨김", hidden); });
}

std::string hiddenHint(std::int64_t hidden, AppTheme theme, const Localizer& localizer) {
  return theme.pick(
      [&] { return localizer.tr("%ld명 숨김 · 모두 보기", hidden); },
      [&] { return localizer.trc(plainLook, "독 위 줄에서 %ld개 숨김 · 모두 보기", hidden); });
}

ShowAllPrompt showAllPrompt(std::int64_t hidden, AppTheme theme, const Localizer& localizer) {
  return theme.pick(
      [&] {
        return ShowAllPrompt{localizer.trnc(std::nullopt, "친구 %ld명을 숨겨 두었어요", hidden),
                             localizer.lookup("모두 다시 보기"), localizer.lookup("그대로 두기")};
      },
      [&] {
        return ShowAllPrompt{localizer.trnc(plainLook, "세션 %ld개 숨김", hidden),
                             localizer.trc(plainLook, "모두 보기"), localizer.lookup("취소")};
      });
}

}  // namespace WaitingFilter
