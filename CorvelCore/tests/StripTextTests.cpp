/*
 * Checks the strip's texts and the make-up of its context menu, in both looks and in both
 * languages. Korean texts double as lookup keys for the English table, so a missing translation
 * shows up as the Korean text. Some tests build small tables by hand to pin the lookup rules, and
 * others load the shipped table to check the real wording and that no strip text is left
 * untranslated.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Friends/Friend.h"
#include "L10n/Localizer.h"
#include "Strip/OverlayMenuItem.h"
#include "Strip/StripDirection.h"
#include "Strip/StripFold.h"
#include "Strip/StripRows.h"
#include "Strip/StripSize.h"

namespace {

using Item = OverlayMenuItem;

const auto korean = Localizer::korean();

// A table that cannot be read records a failure and gives way to an empty one, so the calling test
// goes on and compares Korean texts. EXPECT is needed here because ASSERT works only in functions
// that return void.
Localizer shippedEnglish() {
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  EXPECT_TRUE(table.has_value());
  return Localizer::english(table.value_or(Localizer::Table{}));
}

TEST(StripSettingsTitle, PlainLookups) {
  const std::vector<std::pair<std::string, std::string>> titles = {
      {StripDirection(StripDirection::horizontal).title(korean), "가로"},
      {StripDirection(StripDirection::vertical).title(korean), "세로"},
      {StripRows(StripRows::one).title(korean), "한 줄"},
      {StripRows(StripRows::two).title(korean), "두 줄"},
      {StripRows(StripRows::many).title(korean), "여러 줄"},
      {StripSize(StripSize::small).title(korean), "작게"},
      {StripSize(StripSize::medium).title(korean), "보통"},
      {StripSize(StripSize::large).title(korean), "크게"},
  };
  for (const auto& [title, want] : titles) EXPECT_EQ(title, want);
  // A key such as "serious|크게" holds a context before the bar. Titles of settings are looked up
  // without a context, so that entry is not used and the Korean text comes back.
  const auto english = Localizer::english({{"세로", "Up and down"}, {"serious|크게", "Big"}});
  EXPECT_EQ(StripDirection(StripDirection::vertical).title(english), "Up and down");
  EXPECT_EQ(StripSize(StripSize::large).title(english), "크게") << "no context";
}

Friend friendIn(CorvelState state) {
  Friend f;
  f.state = std::move(state);
  return f;
}

TEST(StripFoldBadge, WaitingCount) {
  const std::vector<Friend> friends = {
      friendIn(CorvelState::needsAttention(AttentionKind::approval, "allow?")),
      friendIn(CorvelState::trouble("boom")), friendIn(CorvelState::working()),
      friendIn(CorvelState::needsAttention(AttentionKind::answer, ""))};
  // Both kinds of needsAttention count, while trouble and working do not.
  EXPECT_EQ(StripFold::waitingCount(friends), 2);
  EXPECT_EQ(StripFold::waitingCount({}), 0);
}

TEST(StripFoldBadge, TextsInBothLooks) {
  struct Case {
    std::int64_t total;
    std::int64_t waiting;
    AppTheme theme;
    const char* korean;
    const char* english;
  };
  // A waiting count above 0 replaces the total in the text, and 0 or less falls back to it, as in
  // the row with -1. English needs its own singular for both the total and the waiting count.
  const std::vector<Case> cases = {
      {3, 0, AppTheme::dessert, "친구 3명", "3 friends"},
      {3, 2, AppTheme::dessert, "2명이 기다려요", "2 waiting"},
      {1, -1, AppTheme::dessert, "친구 1명", "1 friend"},
      {4, 0, AppTheme::serious, "세션 4개", "4 sessions"},
      {1, 0, AppTheme::serious, "세션 1개", "1 session"},
      {4, 1, AppTheme::serious, "1개 세션이 기다려요", "1 session waiting"},
      {4, 3, AppTheme::serious, "3개 세션이 기다려요", "3 sessions waiting"},
  };
  const auto english = shippedEnglish();
  for (const auto& c : cases) {
    EXPECT_EQ(StripFold::badgeText(c.total, c.waiting, c.theme, korean), c.korean);
    EXPECT_EQ(StripFold::badgeText(c.total, c.waiting, c.theme, english), c.english);
  }
  // The spoken text is the title of the unfold action, a comma and the badge text.
  EXPECT_EQ(StripFold::accessibilityText(3, 2, AppTheme::dessert, korean),
            "줄 펼치기, 2명이 기다려요");
  EXPECT_EQ(StripFold::accessibilityText(4, 0, AppTheme::serious, english),
            "Unfold Strip, 4 sessions");
}

TEST(OverlayMenuItems, FoldedIgnoresTheOtherFlags) {
  // While folded, the menu leaves out the friend's part even over a friend, and resetStrip even
  // after the strip was moved.
  const std::vector<Item> folded = {Item::unfold,     Item::hide,        Item::separator,
                                    Item::openCorvel, Item::pastFriends, Item::legend,
                                    Item::settings,   Item::separator,   Item::quit};
  for (const bool moved : {false, true})
    for (const bool onFriend : {false, true})
      EXPECT_EQ(Item::items(moved, onFriend, true), folded) << moved << onFriend;
}

TEST(OverlayMenuItems, OverAFriendAndOverEmptyStrip) {
  const std::vector<Item> always = {Item::openCorvel, Item::pastFriends, Item::legend,
                                    Item::settings,   Item::separator,   Item::fold,
                                    Item::hide,       Item::toggleNames, Item::toggleWaitingOnly,
                                    Item::direction,  Item::rows,        Item::size};
  // Ends with its own separator, so it can be put directly before the common items.
  const std::vector<Item> friendPart = {Item::enter,    Item::showInCorvel, Item::separator,
                                        Item::takeOut,  Item::rename,       Item::letGo,
                                        Item::separator};
  const auto join = [](std::vector<std::vector<Item>> parts) {
    std::vector<Item> list;
    for (const auto& part : parts) list.insert(list.end(), part.begin(), part.end());
    return list;
  };
  const std::vector<Item> end = {Item::separator, Item::quit};
  EXPECT_EQ(Item::items(false, false, false), join({always, end}));
  // The arguments are whether the strip was moved, whether the pointer is over a friend, and
  // whether the strip is folded. A moved strip adds resetStrip after size and ahead of the closing
  // separator.
  EXPECT_EQ(Item::items(true, false, false), join({always, {Item::resetStrip}, end}));
  EXPECT_EQ(Item::items(false, true, false), join({friendPart, always, end}));
  EXPECT_EQ(Item::items(true, true, false), join({friendPart, always, {Item::resetStrip}, end}));
}

TEST(OverlayMenuItems, TitlesInBothLooks) {
  // The rows follow the order of the enum, which the loop below relies on. The second column is
  // the dessert look, the third the serious one.
  const std::vector<std::tuple<Item, const char*, const char*>> cases = {
      {Item::enter, "들어가기", "열기"},
      {Item::showInCorvel, "코르벨에서 보기", "세션 보드에서 보기"},
      {Item::rename, "이름 바꾸기…", "이름 바꾸기…"},
      {Item::letGo, "보내 주기…", "목록에서 빼기…"},
      {Item::openCorvel, "코르벨 열기", "세션 보드 열기"},
      {Item::pastFriends, "지난 친구들…", "목록에서 뺀 세션…"},
      {Item::legend, "친구 모습 뜻…", "상태 뜻…"},
      {Item::settings, "설정…", "설정…"},
      {Item::fold, "줄 접기", "줄 접기"},
      {Item::unfold, "줄 펼치기", "줄 펼치기"},
      {Item::hide, "줄 숨기기", "줄 숨기기"},
      {Item::takeOut, "줄에서 빼기", "줄에서 빼기"},
      {Item::toggleNames, "이름 보이기", "이름 보이기"},
      {Item::toggleWaitingOnly, "나를 기다리는 친구만", "나를 기다리는 세션만"},
      {Item::direction, "방향", "방향"},
      {Item::rows, "줄", "줄"},
      {Item::size, "크기", "크기"},
      {Item::resetStrip, "독 위로 돌려놓기", "독 위로 돌려놓기"},
      {Item::separator, "", ""},
      {Item::quit, "토바브룩 종료", "토바브룩 종료"},
  };
  // Has to be an ASSERT, since the next loop indexes the table up to 19. A new menu item needs a
  // row above and a higher bound both here and in the test of the shipped table.
  ASSERT_EQ(cases.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(std::get<0>(cases[i]), static_cast<Item::Case>(i));
  for (const auto& [item, dessert, serious] : cases) {
    EXPECT_EQ(item.title(AppTheme::dessert, korean), dessert);
    EXPECT_EQ(item.title(AppTheme::serious, korean), serious);
  }
}

TEST(OverlayMenuItems, EnglishContexts) {
  const auto english = shippedEnglish();
  struct Case {
    Item item;
    AppTheme theme;
    const char* want;
  };
  // takeOut has the same Korean title in both looks but two English ones, so the Korean text alone
  // could not serve as its key.
  const std::vector<Case> cases = {
      {Item::enter, AppTheme::dessert, "Go In"},
      {Item::enter, AppTheme::serious, "Open"},
      {Item::takeOut, AppTheme::dessert, "Take Off Strip"},
      {Item::takeOut, AppTheme::serious, "Remove from Strip"},
      {Item::rename, AppTheme::serious, "Rename…"},
      {Item::toggleNames, AppTheme::serious, "Show Names"},
      {Item::toggleWaitingOnly, AppTheme::dessert, "Only Friends Waiting for Me"},
      {Item::toggleWaitingOnly, AppTheme::serious, "Only Sessions Waiting for Me"},
      {Item::resetStrip, AppTheme::dessert, "Put Back on the Dock"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.item.title(c.theme, english), c.want);
  // A context entry never falls back to the plain one.
  const auto partial = Localizer::english({{"이름 보이기", "Names"}, {"열기", "Open"}});
  // The plain entries "Names" and "Open" are present, yet the Korean key itself is returned.
  EXPECT_EQ(Item(Item::toggleNames).title(AppTheme::dessert, partial), "이름 보이기");
  EXPECT_EQ(Item(Item::enter).title(AppTheme::serious, partial), "열기");
}

TEST(ShippedEnglishTable, TranslatesEveryStripText) {
  const auto english = shippedEnglish();
  for (int i = 0; i < 20; ++i) {
    const Item item = static_cast<Item::Case>(i);
    // A separator has an empty title in either language, so the comparison below would fail for
    // it.
    if (item == Item::separator) continue;
    for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious})
      EXPECT_NE(item.title(theme, english), item.title(theme, korean)) << i;
  }
  // allCases picks up added values by itself, unlike the menu items, whose number is written out
  // above.
  for (const auto direction : allCases<StripDirection>())
    EXPECT_NE(direction.title(english), direction.title(korean));
  for (const auto rows : allCases<StripRows>()) EXPECT_NE(rows.title(english), rows.title(korean));
  for (const auto size : allCases<StripSize>()) EXPECT_NE(size.title(english), size.title(korean));
}

}  // namespace
