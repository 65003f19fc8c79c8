#include <gtest/gtest.h>

#include "Claude/JobState.h"
#include "Claude/LiveStatus.h"

namespace {

TEST(LiveStatusText, NamesItsFiveCasesAndReadsAnythingElseAsUnknown) {
  EXPECT_EQ(allCases<LiveStatus>().size(), 5u);
  for (const LiveStatus status : allCases<LiveStatus>())
    EXPECT_EQ(liveStatusFromText(toString(status)), status);
  EXPECT_EQ(toString(LiveStatus::waiting), "waiting");
  for (const char* text : {"Busy", "", "busy ", "done"})
    EXPECT_EQ(liveStatusFromText(text), LiveStatus::unknown) << text;
}

TEST(JobStateText, NamesItsElevenCasesAndReadsAnythingElseAsUnknown) {
  EXPECT_EQ(allCases<JobState>().size(), 11u);
  for (const JobState state : allCases<JobState>())
    EXPECT_EQ(jobStateFromText(toString(state)), state);
  EXPECT_EQ(toString(JobState::adopted), "adopted");
  for (const char* text : {"Running", "", "paused"})
    EXPECT_EQ(jobStateFromText(text), JobState::unknown) << text;
}

}  // namespace
