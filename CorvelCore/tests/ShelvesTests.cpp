/*
 * Checks how friends are chosen for two shelves of limited size and how the strip's caption words
 * its two counts. Small friend lists set just the fields a case needs, go through PastShelf,
 * OutShelf or StripPreviewRow, and are compared as id lists, counts or whole sentences. Width
 * decides capacity, and capacity decides how OutShelf splits its friends between those shown and
 * those counted as more.
 */
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "L10n/Localizer.h"
#include "Map/OutShelf.h"
#include "Map/PastShelf.h"
#include "Map/StripPreviewRow.h"

namespace {

Friend letGoAt(std::string id, std::optional<double> at) {
  Friend one{.id = std::move(id)};
  if (at) one.hiddenAt = Instant(*at);
  return one;
}

std::vector<std::string> ids(const std::vector<Friend>& friends) {
  std::vector<std::string> result;
  for (const Friend& one : friends) result.push_back(one.id);
  return result;
}

// The friends off the strip, with one on it in front of them that the shelf leaves out.
std::vector<Friend> offStrip(int count) {
  std::vector<Friend> friends = {Friend{.id = "on"}};
  for (int i = 0; i < count; ++i)
    friends.push_back(Friend{.id = "f" + std::to_string(i), .stripOut = true});
  return friends;
}

TEST(PastShelf, KeepsTheNewestFirstWithTiesInInputOrder) {
  const std::vector<Friend> friends = {letGoAt("A", 10), letGoAt("B", std::nullopt),
                                       letGoAt("C", 30), letGoAt("D", 20), letGoAt("E", 30)};
  // C and E share time 30, so input order puts C first; D at 20 takes the third place and A at 10
  // is cut.
  EXPECT_EQ(ids(PastShelf::newest(friends, 3)), (std::vector<std::string>{"C", "E", "D"}));
  EXPECT_EQ(ids(PastShelf::newest(friends, 5)),
            (std::vector<std::string>{"C", "E", "D", "A", "B"}));
  // A limit beyond the list's length returns the whole list, undated B included.
  EXPECT_EQ(ids(PastShelf::newest(friends, 9)), ids(PastShelf::newest(friends, 5)));
  EXPECT_TRUE(PastShelf::newest(friends, 0).empty());
  EXPECT_TRUE(PastShelf::newest(friends, -2).empty());
  // Undated friends keep their order behind every dated one.
  const std::vector<Friend> undated = {letGoAt("X", std::nullopt), letGoAt("Y", std::nullopt),
                                       letGoAt("Z", 1)};
  EXPECT_EQ(ids(PastShelf::newest(undated, 2)), (std::vector<std::string>{"Z", "X"}));
}

TEST(Shelves, CapacitiesFollowTheBandsWidth) {
  EXPECT_NEAR(OutShelf::width(778), 334.78, 0.01);
  EXPECT_EQ(OutShelf::capacity(778), 9);
  EXPECT_EQ(PastShelf::capacity(778), 10);
  EXPECT_LT(OutShelf::capacity(60), 1);
  EXPECT_LT(PastShelf::capacity(200), 1);
}

TEST(OutShelf, ShowsWhatFitsAndCountsTheRestOnTheChip) {
  // width, friends off the strip, shown, more
  const std::vector<std::tuple<double, int, std::int64_t, std::int64_t>> table = {
      {778, 0, 0, 0}, {778, 9, 9, 0}, {778, 10, 8, 2}, {778, 14, 8, 6}, {60, 3, 0, 3},
  };
  // Nine friends fill all nine places at width 778. With ten, the chip costs a place, so 8 are
  // shown and 10 - 8 = 2 are counted; at width 60 none fit and all 3 go into the count.
  for (const auto& [width, count, shown, more] : table) {
    const OutShelf shelf = OutShelf::of(offStrip(count), width);
    EXPECT_EQ(shelf.friends.size(), static_cast<std::size_t>(count)) << width << " " << count;
    EXPECT_EQ(shelf.shown, shown) << width << " " << count;
    EXPECT_EQ(shelf.more, more) << width << " " << count;
  }
}

TEST(OutShelf, HoldsOnlyFriendsOffTheStripInStoreOrder) {
  const std::vector<Friend> friends = {Friend{.id = "a", .stripOut = true}, Friend{.id = "b"},
                                       Friend{.id = "c", .stripOut = true}};
  EXPECT_EQ(ids(OutShelf::of(friends, 778).friends), (std::vector<std::string>{"a", "c"}));
}

TEST(StripPreviewRow, CaptionCountsTheShownAndTheHidden) {
  const Localizer korean = Localizer::korean();
  EXPECT_EQ(StripPreviewRow::caption(2, 3, korean),
            "지금 독 위에 2명 보여요. 일하는 중인 3명은 잠깐 빠졌어요.");
  EXPECT_EQ(StripPreviewRow::caption(4, 0, korean), "지금 독 위에 4명 보여요.");
  // A negative hidden count reads like zero: the second sentence is left out.
  EXPECT_EQ(StripPreviewRow::caption(4, -1, korean), "지금 독 위에 4명 보여요.");
  // A count of 1 picks the key with the #one suffix, whose text has no number; 3 uses the base key
  // and fills in %ld.
  const Localizer english =
      Localizer::english({{"지금 독 위에 %ld명 보여요.", "%ld on the strip now."},
                          {"지금 독 위에 %ld명 보여요.#one", "One on the strip now."}});
  EXPECT_EQ(StripPreviewRow::caption(1, 0, english), "One on the strip now.");
  EXPECT_EQ(StripPreviewRow::caption(3, 0, english), "3 on the strip now.");
}

}  // namespace
