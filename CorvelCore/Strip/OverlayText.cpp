#include "Strip/OverlayText.h"

#include "Graphemes.h"

namespace OverlayText {
namespace {

// Formatted in place of the name, so that the rest of the text can be measured.
constexpr std::string_view placeholder = "\uE000";

// The formatted text with the name cut so that the whole stays within `limit` characters; only
// when even one character would not fit does it run over.
std::string fitted(std::string_view name, std::string formatted, std::size_t limit) {
  const std::size_t length = Graphemes::count(formatted);
  const std::size_t room = length <= limit ? limit + 1 - length : 1;
  std::string shown(name);
  if (Graphemes::count(name) > room) shown = Graphemes::prefix(name, room - 1) + "…";
  if (const auto at = formatted.find(placeholder); at != std::string::npos)
    formatted.replace(at, placeholder.size(), shown);
  return formatted;
}

}  // namespace

std::optional<std::string> bubble(std::string_view name, const CorvelState& state,
                                  const Localizer& localizer) {
  if (!state.attention()) return std::nullopt;
  const char* format = *state.attention() == AttentionKind::approval ? "%@: 승인이 필요해요!"
                                                                     : "%@: 답변이 필요해요!";
  return fitted(name, localizer.tr(format, placeholder), bubbleLimit);
}

std::optional<std::string> label(std::string_view name, const CorvelState& state, AppTheme theme,
                                 const Localizer& localizer) {
  if (theme == AppTheme::dessert) return bubble(name, state, localizer);
  if (!state.attention()) return std::nullopt;
  const char* format =
      *state.attention() == AttentionKind::approval ? "%@ · 승인 필요" : "%@ · 답변 필요";
  return fitted(name, localizer.trc("serious", format, placeholder), seriousLabelLimit);
}

std::optional<std::string> notification(std::string_view name, const CorvelState& state,
                                        AppTheme theme, const Localizer& localizer) {
  const bool serious = theme == AppTheme::serious;
  if (state.kind() == CorvelState::Kind::trouble)
    return serious ? localizer.trc("serious", "%@ · 오류", name)
                   : localizer.tr("%@에 문제가 생겼어요", name);
  if (!state.attention()) return std::nullopt;
  if (!serious) return localizer.tr("%@ 확인을 기다려요", localizer.subject(name));
  return localizer.trc(
      "serious",
      *state.attention() == AttentionKind::approval ? "%@ · 승인 필요" : "%@ · 답변 필요", name);
}

}  // namespace OverlayText
