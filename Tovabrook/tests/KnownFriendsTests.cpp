/*
 * Looks up friends by id across two lists, where the first list wins for an id in both and an
 * unknown id gives null.
 */
#include "Model/KnownFriends.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(KnownFriends, TheFirstListAnswersBeforeTheSecond) {
  const std::vector<Friend> first{{.id = "a", .name = "first a"}, {.id = "b", .name = "first b"}};
  const std::vector<Friend> second{{.id = "a", .name = "second a"},
                                   {.id = "c", .name = "second c"}};
  struct Case {
    std::string id;
    std::optional<std::string> name;
  };
  for (const Case& c : {Case{"a", "first a"}, Case{"b", "first b"}, Case{"c", "second c"},
                        Case{"d", std::nullopt}}) {
    // "a" is in both lists and must come from the first; "c" is found only by going on to the
    // second.
    const Friend* found = KnownFriends::find(first, second, c.id);
    EXPECT_EQ(found ? std::optional(found->name) : std::nullopt, c.name) << c.id;
  }
  EXPECT_EQ(KnownFriends::find(second, first, "a")->name, "second a")
      << "the order is the caller's";
  EXPECT_EQ(KnownFriends::find({}, {}, "a"), nullptr);
}

}  // namespace
