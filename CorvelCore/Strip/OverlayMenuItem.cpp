/*
 * Builds the strip's context menu in display order and gives each entry its text. The list depends
 * on where the menu was opened and on the strip's state, while the text depends on the theme, so
 * the two can change separately.
 */
#include "Strip/OverlayMenuItem.h"

std::vector<OverlayMenuItem> OverlayMenuItem::items(bool moved, bool onFriend, bool folded) {
  // Folding takes precedence: moved and onFriend have no effect here, so a folded strip offers
  // neither friend actions nor a reset.
  if (folded)
    return {unfold, hide, separator, openCorvel, pastFriends, legend, settings, separator, quit};
  std::vector<OverlayMenuItem> list;
  // Ends with its own separator, so without a friend the menu does not open with a stray line.
  if (onFriend) list = {enter, showInCorvel, separator, takeOut, rename, letGo, separator};
  list.insert(list.end(), {openCorvel, pastFriends, legend, settings, separator, fold, hide,
                           toggleNames, toggleWaitingOnly, direction, rows, size});
  if (moved) list.push_back(resetStrip);
  list.insert(list.end(), {separator, quit});
  return list;
}

std::string OverlayMenuItem::title(AppTheme theme, const Localizer& localizer) const {
  const bool serious = theme == AppTheme::serious;
  // The dessert text through a plain lookup, or the plain look's own text in its voice.
  const auto either = [&](const char* dessert, const char* plain) {
    return serious ? localizer.trc("serious", plain) : localizer.lookup(dessert);
  };
  switch (value_) {
    case enter:
      return either("들어가기", "열기");
    case showInCorvel:
      return either("코르벨에서 보기", "세션 보드에서 보기");
    case rename:
      return localizer.lookup("이름 바꾸기…");
    case letGo:
      return either("보내 주기…", "목록에서 빼기…");
    case openCorvel:
      return either("코르벨 열기", "세션 보드 열기");
    case pastFriends:
      return either("지난 친구들…", "목록에서 뺀 세션…");
    case legend:
      return either("친구 모습 뜻…", "상태 뜻…");
    case settings:
      return localizer.lookup("설정…");
    case fold:
      return localizer.lookup("줄 접기");
    case unfold:
      return localizer.lookup("줄 펼치기");
    case hide:
      return localizer.lookup("줄 숨기기");
    case takeOut:
      // Both looks share this wording but still take different lookups, so their translations can
      // differ.
      return either("줄에서 빼기", "줄에서 빼기");
    case toggleNames:
      return localizer.trc("menu", "이름 보이기");
    // Each look passes its own context along with its own text, which either cannot do for the
    // dessert side.
    case toggleWaitingOnly:
      return serious ? localizer.trc("serious-menu", "나를 기다리는 세션만")
                     : localizer.trc("menu", "나를 기다리는 친구만");
    case direction:
      return localizer.lookup("방향");
    case rows:
      return localizer.lookup("줄");
    case size:
      return localizer.lookup("크기");
    case resetStrip:
      return localizer.trc("menu", "독 위로 돌려놓기");
    // A separator has no text and needs no translation.
    case separator:
      return {};
    case quit:
      return localizer.lookup("토바브룩 종료");
  }
  return {};
}
