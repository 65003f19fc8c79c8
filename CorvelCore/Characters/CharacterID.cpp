/*
 * Names a character by using its case value as an index into a constant table, then handing that
 * nickname to a localizer as the lookup key.
 */
#include "Characters/CharacterID.h"

#include "L10n/L10n.h"

namespace {

constexpr auto everyCharacter = allCases<CharacterID>();

// Follows the declaration order of the cases: mochi has value 3, so 모찌 sits at index 3.
constexpr std::array<std::string_view, everyCharacter.size()> koreanNames{
    "푸링",   "롱이", "붕붕", "모찌", "소프티", "도니", "케키", "곰곰", "딸랑", "바나",
    "주먹이", "만둥", "호호", "솜솜", "동동",   "폭신", "타코", "바삭", "또르", "슈슈",
};

}  // namespace

std::span<const CharacterID> CharacterID::drawn() { return everyCharacter; }

std::span<const CharacterID> CharacterID::pendingApproval() { return {}; }

std::string_view CharacterID::koreanName() const { return koreanNames[value_]; }

std::string CharacterID::displayName() const { return displayName(L10n::current()); }

std::string CharacterID::displayName(const Localizer& localizer) const {
  return localizer.lookup(koreanName());
}
