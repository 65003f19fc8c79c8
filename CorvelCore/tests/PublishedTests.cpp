/*
 * Pins Published: set() reports whether the value differed and notifies observers just in that
 * case, and observers may be added from inside a notification.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Observation/Published.h"

namespace {

TEST(Published, NotifiesOnlyOnRealChange) {
  Published<std::vector<int>> list;
  int notified = 0;
  list.observe([&](const auto&) { ++notified; });
  EXPECT_TRUE(list.set({1, 2}));
  EXPECT_FALSE(list.set({1, 2}));
  EXPECT_TRUE(list.set({2, 1}));
  EXPECT_EQ(notified, 2);
}

TEST(Published, AnObserverMayAddAnotherWhileNotified) {
  Published<int> value;
  std::vector<int> seen;
  // An observer added during a notification first hears the next value: set(1) gives four 1s, and
  // set(2) gives four 2s and then -2.
  for (int i = 0; i < 4; ++i)
    value.observe([&, i](int v) {
      seen.push_back(v);
      if (i == 0) value.observe([&](int later) { seen.push_back(-later); });
    });
  value.set(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1}));
  value.set(2);
  EXPECT_EQ(seen.back(), -2);
}

}  // namespace
