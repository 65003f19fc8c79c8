/*
 * Tests how entries turn calm after going unchanged for a while, and how often the cursor is
 * polled near the strip. The tracker keeps the time of each entry's last change, from which both
 * the calm ids and the next moment one turns calm are derived.
 */
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Geometry/Rect.h"
#include "Strip/HoverPoll.h"
#include "Strip/OverlayActivity.h"

namespace {

using OverlayActivity::Tracker;

const Instant t0(1'700'000'000);

TEST(OverlayActivity, IsCalmAfterTheQuietPeriod) {
  // The quiet period must be exceeded, not just reached, and an urgent entry is not calm however
  // long it waits.
  EXPECT_FALSE(OverlayActivity::isCalm(false, t0, t0 + 60));
  EXPECT_TRUE(OverlayActivity::isCalm(false, t0, t0 + 60.01));
  EXPECT_FALSE(OverlayActivity::isCalm(true, t0, t0 + 1000));
}

TEST(OverlayActivityTracker, UnchangedEntriesKeepTheirSince) {
  Tracker tracker;
  EXPECT_TRUE(tracker.note({{"a", 3, false}, {"b", 0, true}}, t0));
  // The same entries in another order are no change, so the original times stay.
  EXPECT_FALSE(tracker.note({{"b", 0, true}, {"a", 3, false}}, t0 + 10));
  EXPECT_EQ(tracker.seen().at("a").since, t0);
  EXPECT_EQ(tracker.seen().at("b").since, t0);
}

TEST(OverlayActivityTracker, ChangesAndDepartures) {
  Tracker tracker;
  tracker.note({{"a", 3, false}, {"b", 6, false}}, t0);
  EXPECT_TRUE(tracker.note({{"a", 4, false}, {"b", 6, false}}, t0 + 5)) << "a rank change";
  EXPECT_EQ(tracker.seen().at("a").since, t0 + 5);
  EXPECT_EQ(tracker.seen().at("b").since, t0);
  EXPECT_TRUE(tracker.note({{"a", 4, true}, {"b", 6, false}}, t0 + 6)) << "urgency change";
  EXPECT_TRUE(tracker.note({{"a", 4, true}}, t0 + 7)) << "b left";
  EXPECT_FALSE(tracker.seen().contains("b"));
  EXPECT_TRUE(tracker.note({{"c", 4, true}}, t0 + 8)) << "same count, another friend";
  Tracker empty;
  EXPECT_FALSE(empty.note({}, t0));
}

TEST(OverlayActivityTracker, CalmIDsAndNextCalmDate) {
  Tracker tracker;
  tracker.note({{"early", 6, false}, {"urgent", 0, true}}, t0);
  tracker.note({{"early", 6, false}, {"urgent", 0, true}, {"late", 3, false}}, t0 + 30);
  EXPECT_EQ(tracker.calmIDs(t0 + 60), std::set<std::string>{});
  EXPECT_EQ(tracker.nextCalmDate(t0 + 60), t0 + 60) << "at exactly 60 s not yet calm";
  EXPECT_EQ(tracker.calmIDs(t0 + 61), std::set<std::string>{"early"});
  // "late" first appeared at t0 + 30, so its 60 seconds end at t0 + 90. "early" is already calm
  // and no longer counts.
  EXPECT_EQ(tracker.nextCalmDate(t0 + 61), t0 + 90);
  EXPECT_EQ(tracker.calmIDs(t0 + 1000), (std::set<std::string>{"early", "late"}));
  EXPECT_EQ(tracker.nextCalmDate(t0 + 1000), std::nullopt) << "the urgent friend never calms";
}

// A hidden or empty strip gives 1 second wherever the cursor is, then an inactive app gives 0.25.
// Only after that does distance matter, with a margin of 40 around the strip. Horizontally that
// reaches from 60, which is inside, to 100 + 192 + 40 = 332, which is already outside.
TEST(HoverPoll, FirstMatchWins) {
  const Rect strip(100, 0, 192, 84);
  struct Case {
    Point cursor;
    Rect strip;
    bool shown;
    bool appActive;
    double want;
  };
  const std::vector<Case> cases = {
      {{150, 40}, strip, false, true, 1},
      {{150, 40}, Rect::null(), true, true, 1},
      {{150, 40}, Rect(100, 0, 0, 84), true, true, 1},
      {{150, 40}, strip, true, false, 0.25},
      {{150, 40}, strip, true, true, 1.0 / 15},
      {{60, -40}, strip, true, true, 1.0 / 15},
      {{332, 40}, strip, true, true, 0.25},
      {{331.9, 123.9}, strip, true, true, 1.0 / 15},
      {{59, 40}, strip, true, true, 0.25},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HoverPoll::interval(c.cursor, c.strip, c.shown, c.appActive), c.want)
        << c.cursor.x << ", " << c.cursor.y;
}

}  // namespace
