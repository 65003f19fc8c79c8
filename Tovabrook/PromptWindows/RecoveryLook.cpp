/*
 * Supplies the words and colours of the recovery window for the theme it holds. The question,
 * headings, notes and colours come in a dessert and a plain variant, chosen by that theme on each
 * call, so a look made after a theme change needs no refresh. Only the dismiss title depends on
 * the state of the window instead.
 */
#include "PromptWindows/RecoveryLook.h"

#include <string_view>

#include "L10n/L10n.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Store/LetGo.h"
#include "Style/Theme.h"

namespace {

bool dessert(AppTheme theme) { return theme == AppTheme::dessert; }

std::string themed(AppTheme theme, std::string_view dessertText, std::string_view plainText) {
  return dessert(theme) ? L10n::tr(dessertText) : L10n::trc("serious", plainText);
}

}  // namespace

QColor RecoveryLook::text() const {
  return dessert(theme) ? Theme::ink() : Colour::srgb(SeriousPalette::textHex);
}

// The dessert folder colour is the ink at 75% opacity, so the background shows through and sets it
// behind the name; the plain look has a colour of its own for this.
QColor RecoveryLook::folder() const {
  if (!dessert(theme)) return Colour::srgb(SeriousPalette::secondaryHex);
  QColor ink = Theme::ink();
  ink.setAlphaF(0.75f);
  return ink;
}

QColor RecoveryLook::failure() const {
  return dessert(theme) ? Theme::danger() : Colour::srgb(SeriousPalette::troubleHex);
}

// The count goes to the lookup beside the text, so both variants need their %ld.
std::string RecoveryLook::question(std::int64_t candidates) const {
  return dessert(theme) ? L10n::trn("지난번 세션 %ld개를 깨울까요?", candidates)
                        : L10n::trnc("serious", "지난번 세션 %ld개를 재개할까요?", candidates);
}

std::string RecoveryLook::explanation() const {
  return themed(theme,
                "맥을 다시 켜서 잠든 친구들이에요. 고른 친구를 원래 있던 곳에서 차례로 다시 "
                "열어요. 터미널에서 쓰던 세션은 새 터미널 창으로 열려요.",
                "맥을 다시 켜서 종료된 세션이에요. 고른 세션을 원래 있던 곳에서 차례로 다시 "
                "열어요. 터미널 세션은 새 터미널 창으로 열려요.");
}

std::string RecoveryLook::failureHeading() const {
  return themed(theme, "깨우지 못한 친구가 있어요", "재개하지 못한 세션이 있어요");
}

std::string RecoveryLook::wakingNote() const {
  return themed(theme, "차례로 깨우고 있어요…", "차례로 재개하고 있어요…");
}

std::string RecoveryLook::confirmTitle() const { return themed(theme, "깨우기", "재개"); }

std::string RecoveryLook::dismissTitle(bool failed) {
  return L10n::tr(failed ? "닫기" : "그냥 둘게요");
}

std::vector<std::string> RecoveryLook::failureLines(
    const std::vector<Friend>& candidates, const RecoveryPlanner::Outcomes& outcomes) const {
  std::vector<std::string> lines;
  // Walking the candidates rather than the outcomes keeps the window's order: with A, B, C listed
  // and failures for C and A, the lines are A, then C. A candidate without an outcome adds no
  // line, so empty outcomes give an empty result.
  for (const Friend& candidate : candidates) {
    const auto found = outcomes.find(candidate.id);
    if (found == outcomes.end()) continue;
    if (const auto* failed = found->second.as<ActionOutcome::Failed>())
      lines.push_back(candidate.name + ": " +
                      LetGo::themedFailure(failed->message, theme, L10n::current()));
  }
  return lines;
}
