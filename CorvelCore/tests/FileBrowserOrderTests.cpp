/*
 * Pins the order in which names are listed: runs of digits compare as numbers and letters without
 * case, and names still equal after that are told apart by their bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Text/FileBrowserOrder.h"

namespace {

TEST(FileBrowserOrder, ComparesNumbersByValueAndIgnoresCase) {
  // The two long numbers exceed 64 bits, so parsing them into an integer would overflow. The Ä and
  // ß pairs need case handling beyond ASCII.
  const std::vector<std::pair<std::string, std::string>> ordered = {
      {"/p/item 9", "/p/Item 10"},
      {"a2", "a10"},
      {"a", "B"},
      {"file", "file2"},
      {"x9y", "x10"},
      {"n99999999999999999999", "n100000000000000000000"},
      {"Ärger", "ärgerlich"},
      {"Straße", "STRASSEN"},
      {"가", "나"},
  };
  for (const auto& [first, second] : ordered) {
    EXPECT_TRUE(FileBrowserOrder::less(first, second)) << first << " < " << second;
    EXPECT_FALSE(FileBrowserOrder::less(second, first)) << second << " !< " << first;
  }
}

TEST(FileBrowserOrder, BreaksTiesByBytesSoTheOrderIsTotal) {
  EXPECT_EQ(FileBrowserOrder::compare("same", "same"), std::strong_ordering::equal);
  // Equal but for case, or for leading zeros: byte order decides.
  EXPECT_TRUE(FileBrowserOrder::less("Item", "item"));
  // Both numbers are 1, so the byte '0' before '1' decides.
  EXPECT_TRUE(FileBrowserOrder::less("a01", "a1"));
  EXPECT_FALSE(FileBrowserOrder::less("item", "Item"));

  // The lone byte 0xff is not valid UTF-8, yet it must still get a fixed place.
  std::vector<std::string> names = {"b", "item 10", "Item 9", "A", "item 9", "\xff", "a1"};
  std::sort(names.begin(), names.end(), FileBrowserOrder::less);
  EXPECT_EQ(names,
            (std::vector<std::string>{"A", "a1", "b", "Item 9", "item 9", "item 10", "\xff"}));
}

}  // namespace
