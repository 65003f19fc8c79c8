/*
 * Turns Korean source texts into localized window titles; two of them depend on the look and share
 * a helper, while the other two have one wording whatever the look.
 */
#include "Windows/WindowTitles.h"

#include "L10n/L10n.h"

namespace WindowTitles {

namespace {

constexpr const char* serious = "serious";

std::string inLook(AppTheme theme, const char* dessert, const char* plain) {
  return theme.pick([&] { return L10n::tr(dessert); }, [&] { return L10n::trc(serious, plain); });
}

}  // namespace

std::string corvel(AppTheme theme) { return inLook(theme, "토바브룩", "세션 보드"); }

std::string pastFriends(AppTheme theme) { return inLook(theme, "지난 친구들", "목록에서 뺀 세션"); }

std::string settings() { return L10n::tr("설정"); }

std::string welcome() { return L10n::tr("토바브룩"); }

}  // namespace WindowTitles
