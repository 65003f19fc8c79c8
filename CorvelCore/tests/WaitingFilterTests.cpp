/*
 * Pins which friends count as waiting, how a list is cut down to them, when the stored switch
 * counts as on, and how the number hidden is worded. Both filters return the friends they keep, in
 * their given order, with a count of those hidden by the waiting rule. The English wording is read
 * from the shipped table, so an edit there can fail a test here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Filters/ShowFilter.h"
#include "Filters/WaitingFilter.h"

namespace {

// Fields not named here keep their defaults, so friends in a test differ just by id, state and
// stripOut.
Friend friendIn(std::string id, CorvelState state, bool stripOut = false) {
  return Friend{.id = std::move(id), .state = std::move(state), .stripOut = stripOut};
}

std::vector<std::string> ids(const std::vector<Friend>& friends) {
  std::vector<std::string> result;
  for (const auto& f : friends) result.push_back(f.id);
  return result;
}

// Gives nullopt when the table cannot be read, so callers must check before they dereference.
std::optional<Localizer> shippedEnglish() {
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  if (!table) return std::nullopt;
  return Localizer::english(*table);
}

TEST(WaitingFilter, OnlyBusyStatesAreNotWaiting) {
  // The three busy states come first. An unknown state counts as waiting, so the filter leaves
  // such a friend in view.
  const std::vector<std::pair<CorvelState, bool>> cases = {
      {CorvelState::scheduled(Instant(5)), false},
      {CorvelState::longRunning(), false},
      {CorvelState::working(), false},
      {CorvelState::trouble("x"), true},
      {CorvelState::needsAttention(AttentionKind::answer, "?"), true},
      {CorvelState::newFriend(), true},
      {CorvelState::done(), true},
      {CorvelState::drowsy(), true},
      {CorvelState::asleep(), true},
      {CorvelState::deepSleep(), true},
      {CorvelState::unknown(), true},
  };
  for (const auto& [state, waiting] : cases)
    EXPECT_EQ(WaitingFilter::isWaiting(state), waiting) << toString(state.kind());
}

TEST(WaitingFilter, ApplyKeepsTheWaitingInOrderAndCountsTheRest) {
  // Busy and waiting friends alternate, so the result shows both that order is kept and that the
  // gaps are counted: d and a stay, w and l make 2.
  const std::vector<Friend> friends = {
      friendIn("w", CorvelState::working()), friendIn("d", CorvelState::done()),
      friendIn("l", CorvelState::longRunning()), friendIn("a", CorvelState::asleep())};
  const auto off = WaitingFilter::apply(friends, false);
  EXPECT_EQ(off.shown, friends);
  EXPECT_EQ(off.hidden, 0);

  const auto on = WaitingFilter::apply(friends, true);
  EXPECT_EQ(ids(on.shown), (std::vector<std::string>{"d", "a"}));
  EXPECT_EQ(on.hidden, 2);
}

TEST(ShowFilter, DropsFriendsOffTheStripWithoutCountingThem) {
  // d2 is done and would pass the waiting rule, but stripOut removes it first. With the filter on,
  // the hidden count is therefore 1, for w alone, and not 2.
  const std::vector<Friend> friends = {friendIn("w", CorvelState::working()),
                                       friendIn("d1", CorvelState::done()),
                                       friendIn("d2", CorvelState::done(), true)};
  const auto waiting = ShowFilter::strip(friends, true);
  EXPECT_EQ(ids(waiting.shown), (std::vector<std::string>{"d1"}));
  EXPECT_EQ(waiting.hidden, 1);

  // Switching the waiting filter off brings back w but not d2, and the count stays 0 although one
  // of three friends is missing.
  const auto all = ShowFilter::strip(friends, false);
  EXPECT_EQ(ids(all.shown), (std::vector<std::string>{"w", "d1"}));
  EXPECT_EQ(all.hidden, 0);
}

TEST(WaitingFilter, EnabledOnlyByAStoredTrue) {
  using nlohmann::json;
  // Nothing but the JSON boolean true switches the filter on. Values that look true, such as 1,
  // "true" or an array holding true, count as off, just like an absent one.
  const std::vector<std::pair<std::optional<json>, bool>> cases = {
      {std::nullopt, false}, {json(true), true},     {json(false), false},         {json(1), false},
      {json("true"), false}, {json(nullptr), false}, {json::array({true}), false},
  };
  for (const auto& [stored, expected] : cases)
    EXPECT_EQ(WaitingFilter::enabled(stored), expected) << (stored ? stored->dump() : "absent");

  EXPECT_EQ(WaitingFilter::Settings::fromStored(json(true), std::nullopt),
            (WaitingFilter::Settings{.strip = true, .corvel = false}));
  // The two settings are read separately: an unusable strip value turns off the strip filter and
  // leaves the other one on.
  EXPECT_EQ(WaitingFilter::Settings::fromStored(json("yes"), json(true)),
            (WaitingFilter::Settings{.strip = false, .corvel = true}));
  // The names are pinned as literals because a value stored under one name would not be found
  // under another.
  EXPECT_EQ(WaitingFilter::stripKey, "waitingOnlyStrip");
  EXPECT_EQ(WaitingFilter::corvelKey, "waitingOnlyCorvel");
}

TEST(WaitingFilter, StripHintOnlyWhileFilteringHidesSome) {
  // A hint needs both the filter on and a count above zero, so 0 gives no hint rather than a text
  // about nobody.
  EXPECT_EQ(WaitingFilter::stripHint(true, 3), 3);
  EXPECT_EQ(WaitingFilter::stripHint(true, 0), std::nullopt);
  EXPECT_EQ(WaitingFilter::stripHint(false, 3), std::nullopt);
}

TEST(WaitingFilter, KeepsASelectionThatIsShownOrHeld) {
  // The last argument is the held id. It keeps a selection that is not shown, but just for that
  // same id: holding "a" does nothing for "hidden".
  const std::set<std::string> shown = {"a", "b"};
  EXPECT_TRUE(WaitingFilter::keepsSelection("a", shown, std::nullopt));
  EXPECT_TRUE(WaitingFilter::keepsSelection("hidden", shown, "hidden"));
  EXPECT_FALSE(WaitingFilter::keepsSelection("hidden", shown, "a"));
  EXPECT_FALSE(WaitingFilter::keepsSelection("hidden", shown, std::nullopt));
}

TEST(WaitingFilter, TextsInBothLooks) {
  const auto korean = Localizer::korean();
  // The two looks count differently in Korean: dessert uses 명, the counter for people, and serious
  // uses 개, the counter for things.
  EXPECT_EQ(WaitingFilter::pillText(3, AppTheme::dessert, korean), "3명 숨김");
  EXPECT_EQ(WaitingFilter::hiddenHint(3, AppTheme::dessert, korean), "3명 숨김 · 모두 보기");
  EXPECT_EQ(
      WaitingFilter::showAllPrompt(3, AppTheme::dessert, korean),
      (WaitingFilter::ShowAllPrompt{"친구 3명을 숨겨 두었어요", "모두 다시 보기", "그대로 두기"}));

  EXPECT_EQ(WaitingFilter::pillText(3, AppTheme::serious, korean), "3개 숨김");
  EXPECT_EQ(WaitingFilter::hiddenHint(3, AppTheme::serious, korean),
            "독 위 줄에서 3개 숨김 · 모두 보기");
  EXPECT_EQ(WaitingFilter::showAllPrompt(3, AppTheme::serious, korean),
            (WaitingFilter::ShowAllPrompt{"세션 3개 숨김", "모두 보기", "취소"}));
  // Large numbers are written without a grouping separator.
  EXPECT_EQ(WaitingFilter::pillText(12345, AppTheme::dessert, korean), "12345명 숨김");
}

TEST(WaitingFilter, TextsFromTheEnglishTable) {
  const auto english = shippedEnglish();
  // Has to stop the test here, since the lines below dereference the optional.
  ASSERT_TRUE(english) << Localizer::englishTablePath();
  EXPECT_EQ(WaitingFilter::pillText(3, AppTheme::dessert, *english), "3 hidden");
  EXPECT_EQ(WaitingFilter::hiddenHint(3, AppTheme::dessert, *english), "3 hidden · Show All");
  EXPECT_EQ(
      WaitingFilter::showAllPrompt(3, AppTheme::dessert, *english),
      (WaitingFilter::ShowAllPrompt{"3 friends are hidden", "Show All Again", "Keep Hidden"}));
  // English needs its own singular: for 1 both noun and verb change, from "friends are" to "friend
  // is". The serious title has no verb, so just its noun changes.
  EXPECT_EQ(WaitingFilter::showAllPrompt(1, AppTheme::dessert, *english).title,
            "1 friend is hidden");

  EXPECT_EQ(WaitingFilter::pillText(3, AppTheme::serious, *english), "3 hidden");
  EXPECT_EQ(WaitingFilter::hiddenHint(3, AppTheme::serious, *english),
            "3 hidden from the Dock strip · Show All");
  EXPECT_EQ(WaitingFilter::showAllPrompt(3, AppTheme::serious, *english),
            (WaitingFilter::ShowAllPrompt{"3 sessions hidden", "Show All", "Cancel"}));
  EXPECT_EQ(WaitingFilter::showAllPrompt(1, AppTheme::serious, *english).title, "1 session hidden");
}

}  // namespace
