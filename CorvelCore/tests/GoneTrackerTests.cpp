/*
 * Feeds GoneTracker the checked ids, the missing ids and a time, and expects an id back once it
 * has been missing for 60 seconds. The tracker keeps the time each id was first found missing, so
 * the calls within a test build on each other.
 */
#include <gtest/gtest.h>

#include "Store/GoneTracker.h"

namespace {

using Ids = std::set<std::string>;

TEST(GoneTracker, MissingForTheGraceIsGoneAndForgotten) {
  GoneTracker tracker;
  EXPECT_EQ(tracker.note({"a"}, {"a"}, Instant(0)), Ids{});
  EXPECT_EQ(tracker.note({"a"}, {"a"}, Instant(30)), Ids{});
  EXPECT_EQ(tracker.note({"a"}, {"a"}, Instant(60)), Ids{"a"});
  // A reported id leaves the tracker, so it is handed out once and not again at the next check.
  EXPECT_TRUE(tracker.missingSince().empty());
}

TEST(GoneTracker, FoundPresentStartsTheCountAgain) {
  GoneTracker tracker;
  tracker.note({"a"}, {"a"}, Instant(0));
  // Checked but not missing clears the stored time, so the count restarts at 60: 119 is 59 seconds
  // later and too early, 120 is enough.
  tracker.note({"a"}, {}, Instant(30));
  EXPECT_EQ(tracker.note({"a"}, {"a"}, Instant(60)), Ids{});
  EXPECT_EQ(tracker.note({"a"}, {"a"}, Instant(119)), Ids{});
  EXPECT_EQ(tracker.note({"a"}, {"a"}, Instant(120)), Ids{"a"});
}

TEST(GoneTracker, OnlyCheckedIdsCount) {
  GoneTracker tracker;
  tracker.note({"a"}, {"a"}, Instant(0));
  // Missing but unchecked is ignored; an empty check forgets nothing.
  EXPECT_EQ(tracker.note({}, {"a", "b"}, Instant(100)), Ids{});
  EXPECT_EQ(tracker.missingSince().size(), 1u);
  EXPECT_EQ(tracker.note({"a"}, {"a"}, Instant(100)), Ids{"a"});
}

TEST(GoneTracker, ASessionThatLeftOtherwiseIsForgotten) {
  GoneTracker tracker;
  tracker.note({"a", "b"}, {"a", "b"}, Instant(0));
  // Forgetting an id that was never tracked does nothing.
  tracker.forget({"a", "unknown"});
  EXPECT_EQ(tracker.missingSince(), (std::map<std::string, Instant>{{"b", Instant(0)}}));
}

}  // namespace
