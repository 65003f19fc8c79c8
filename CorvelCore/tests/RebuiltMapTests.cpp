#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Store/RebuiltMap.h"

namespace {

using ById = std::map<std::string, std::string>;

TEST(RebuiltMap, HoldsExactlyTheNewVersionWhateverTheLastOneHeld) {
  const struct {
    const char* what;
    ById last;
    ById next;
  } cases[] = {
      {"the same ids", {{"b", "1"}, {"d", "2"}}, {{"b", "3"}, {"d", "4"}}},
      {"ids in between and past the end", {{"b", "1"}}, {{"a", "2"}, {"b", "3"}, {"c", "4"}}},
      {"ids gone at the start, middle and end",
       {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}},
       {{"b", "6"}, {"d", "7"}}},
      {"from nothing", {}, {{"a", "1"}}},
      {"to nothing", {{"a", "1"}, {"b", "2"}}, {}},
  };
  for (const auto& c : cases) {
    ById map = c.last;
    RebuiltMap rebuilt(map);
    for (const auto& [id, value] : c.next) rebuilt.set(id, value);
    rebuilt.finish();
    EXPECT_EQ(map, c.next) << c.what;
  }
}

TEST(RebuiltMap, TellsTheLastValueUntilSetAndKeepsTheNodesOfIdsThatStay) {
  ById map{{"a", "old a"}, {"b", "old b"}, {"c", "old c"}};
  const std::string* kept = &map.at("c");
  RebuiltMap rebuilt(map);
  ASSERT_NE(rebuilt.last("b"), nullptr);
  EXPECT_EQ(*rebuilt.last("b"), "old b");
  rebuilt.set("b", std::string("new b"));
  EXPECT_EQ(rebuilt.last("bb"), nullptr);
  rebuilt.set("bb", std::string("new bb"));
  rebuilt.set("c", std::string("new c"));
  rebuilt.finish();
  EXPECT_EQ(map, (ById{{"b", "new b"}, {"bb", "new bb"}, {"c", "new c"}}));
  EXPECT_EQ(&map.at("c"), kept);
}

}  // namespace
