/*
 * Pins the text form of two enums: every case must survive a round trip through toString and
 * fromString, and text that matches no case must come back as nullopt. Matching is exact, so
 * "Busy", "busy " and the empty string are all refused.
 */
#include <gtest/gtest.h>

#include "Claude/JobState.h"
#include "Claude/LiveStatus.h"

namespace {

TEST(LiveStatusText, NamesItsFiveCasesExactly) {
  EXPECT_EQ(allCases<LiveStatus>().size(), 5u);
  for (const LiveStatus status : allCases<LiveStatus>())
    EXPECT_EQ(fromString<LiveStatus>(toString(status)), status);
  EXPECT_EQ(toString(LiveStatus::waiting), "waiting");
  for (const char* text : {"Busy", "", "busy ", "done"})
    EXPECT_EQ(fromString<LiveStatus>(text), std::nullopt) << text;
}

TEST(JobStateText, NamesItsElevenCasesExactly) {
  EXPECT_EQ(allCases<JobState>().size(), 11u);
  for (const JobState state : allCases<JobState>())
    EXPECT_EQ(fromString<JobState>(toString(state)), state);
  EXPECT_EQ(toString(JobState::adopted), "adopted");
  for (const char* text : {"Running", "", "paused"})
    EXPECT_EQ(fromString<JobState>(text), std::nullopt) << text;
}

}  // namespace
