/*
 * Pins down the built-in sample friends: the live list, the let-go list and the chart with one
 * friend for each state. The lists are built from a fixed instant and, for the first two, a flag
 * for Korean names, so the results can be compared exactly. Many checks go by position, so
 * reordering the samples breaks tests that look unrelated to order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CorvelStateSamples.h"
#include "Samples/SampleCorvel.h"

namespace {

// Fixed, so that ages such as now - 60 compare exactly and do not depend on when the tests run.
const Instant now(1'750'000'000);

// Keeps the list's order, so the comparison below covers the sequence as well as the ids.
std::vector<std::string> ids(const std::vector<Friend>& friends) {
  std::vector<std::string> result;
  for (const Friend& f : friends) result.push_back(f.id);
  return result;
}

TEST(SampleCorvel, ElevenLiveSamplesInOrder) {
  const auto friends = SampleCorvel::friends(now, false);
  EXPECT_EQ(ids(friends), (std::vector<std::string>{
                              "sample-approval", "sample-answer", "sample-trouble",
                              "sample-working-1", "sample-working-2", "sample-new", "sample-done-1",
                              "sample-done-2", "sample-drowsy", "sample-asleep", "sample-deep"}));
  // The constant must name the first sample; changing one without the other fails here.
  EXPECT_EQ(friends.front().id, SampleCorvel::approvalID);
  for (const Friend& f : friends) {
    EXPECT_EQ(f.provider, SessionProvider::claude) << f.id;
    // One condition covers six fields that live samples leave unset. A missing hiddenAt is also
    // what separates them from the let-go samples further down.
    EXPECT_FALSE(f.jobShortId || f.ideBundleId || f.hiddenAt || f.backgroundWork || f.stripOut)
        << f.id;
    EXPECT_TRUE(f.stateSince) << f.id;
  }
}

TEST(SampleCorvel, LiveSamplesCarryTheirTable) {
  const auto friends = SampleCorvel::friends(now, false);
  // Whole records are compared, so a field not named here must hold its default. A new field that
  // the samples fill in has to be added here too.
  const Friend expectedApproval{
      .id = "sample-approval",
      .name = "api-server",
      .cwd = "~/code/api-server",
      .origin = SessionOrigin::terminal,
      .remoteControl = true,
      .character = {CharacterID::pudding, 0},
      .state = CorvelState::needsAttention(AttentionKind::approval,
                                           "Claude needs your permission to use Bash"),
      .stateSince = now - 60};
  EXPECT_EQ(friends[0], expectedApproval);

  const Friend expectedWorking{.id = "sample-working-1",
                               .name = "ios-app",
                               .cwd = "~/code/ios-app",
                               .origin = SessionOrigin::terminal,
                               .remoteControl = true,
                               .character = {CharacterID::mochi, 0},
                               .state = CorvelState::working(),
                               .stateSince = now - 720,
                               .detail = "Running the test suite"};
  // Index 3 is the first working sample, since approval, answer and trouble come before it. Its
  // state began 720 seconds, or 12 minutes, before now.
  EXPECT_EQ(friends[3], expectedWorking);

  EXPECT_EQ(friends[2].state, CorvelState::trouble("API Error: 529 Overloaded"));
  EXPECT_EQ(friends[2].origin, SessionOrigin::background);
  EXPECT_EQ(friends[5].character, (CharacterAssignment{CharacterID::pudding, 2}));
  EXPECT_EQ(friends[5].stateSince, now - 12);
  EXPECT_EQ(friends[6].cwd, "~/code/blog");
  EXPECT_EQ(friends[7].remoteControl, true);
  EXPECT_EQ(friends[8].state, CorvelState::drowsy());
  EXPECT_EQ(friends[10].state, CorvelState::deepSleep());
  // 108000 seconds are 30 hours, so this sample's state began more than a day before now.
  EXPECT_EQ(friends[10].stateSince, now - 108000);
  // Indices 0 and 3 are left out because the whole-record comparisons above already cover their
  // detail.
  for (std::size_t i : {1, 2, 4, 5, 6, 8, 9, 10}) EXPECT_FALSE(friends[i].detail) << i;
}

TEST(SampleCorvel, KoreanNamesOnlyWhereGivenAndFoldersStayEnglish) {
  const auto english = SampleCorvel::friends(now, false);
  const auto korean = SampleCorvel::friends(now, true);
  EXPECT_EQ(english[1].name, "landing-page");
  EXPECT_EQ(korean[1].name, "랜딩 페이지");
  EXPECT_EQ(korean[1].cwd, "~/code/landing-page");
  EXPECT_EQ(korean[4].name, "디자인 시스템");
  EXPECT_EQ(korean[6].name, "블로그 개편");
  EXPECT_EQ(korean[8].name, "버그 잡기");
  // Samples without a Korean name keep the English one instead of coming back empty.
  EXPECT_EQ(korean[0].name, "api-server");
  EXPECT_EQ(korean[9].name, "docs");
  // Puts the Korean name into a copy of the English sample and compares the rest, so a difference
  // in any other compared field fails. This relies on both lists having the same length and order.
  for (std::size_t i = 0; i < english.size(); ++i) {
    auto renamed = english[i];
    renamed.name = korean[i].name;
    EXPECT_EQ(renamed, korean[i]) << english[i].id;
  }
}

TEST(SampleCorvel, TwoLetGoSamples) {
  const auto past = SampleCorvel::pastFriends(now, true);
  // Stops the test on a wrong count, because the lines below index both elements.
  ASSERT_EQ(past.size(), 2u);
  // Let go 259200 seconds, or 3 days, before now; the second sample doubles that to 6 days.
  // Neither expectation sets stateSince, unlike the live samples.
  const Friend first{.id = "sample-past-1",
                     .name = "hackathon",
                     .cwd = "~/code/hackathon",
                     .origin = SessionOrigin::terminal,
                     .character = {CharacterID::softserve, 3},
                     .state = CorvelState::deepSleep(),
                     .hiddenAt = now - 259200};
  // The name is translated while the folder keeps its English form, as with the live samples.
  const Friend second{.id = "sample-past-2",
                      .name = "이력서",
                      .cwd = "~/code/resume",
                      .origin = SessionOrigin::desktop,
                      .character = {CharacterID::pudding, 4},
                      .state = CorvelState::asleep(),
                      .hiddenAt = now - 518400};
  EXPECT_EQ(past[0], first);
  EXPECT_EQ(past[1], second);
  EXPECT_EQ(SampleCorvel::pastFriends(now, false)[1].name, "resume");
}

TEST(SampleCorvel, ChartFriendsOneForEachChartState) {
  // The order counts, since the chart friends below are matched to these states by index. The
  // messages are empty because the chart needs the kind of state and no text.
  const std::vector<CorvelState> states{CorvelState::working(),
                                        CorvelState::needsAttention(AttentionKind::approval, ""),
                                        CorvelState::needsAttention(AttentionKind::answer, ""),
                                        CorvelState::done(),
                                        CorvelState::drowsy(),
                                        CorvelState::asleep(),
                                        CorvelState::deepSleep(),
                                        CorvelState::trouble(""),
                                        CorvelState::newFriend()};
  EXPECT_EQ(SampleCorvel::chartStates(), states);

  const auto chart = SampleCorvel::chartFriends(now);
  // Must hold before the loop, which uses the chart's size to index states and the nine
  // characters.
  ASSERT_EQ(chart.size(), states.size());
  // The second value is 0 for the first five friends and 2 for the last four, where the characters
  // start again from pudding. That keeps the nine assignments distinct.
  const std::vector<CharacterAssignment> characters{
      {CharacterID::pudding, 0}, {CharacterID::macaron, 0},     {CharacterID::bungeoppang, 0},
      {CharacterID::mochi, 0},   {CharacterID::softserve, 0},   {CharacterID::pudding, 2},
      {CharacterID::macaron, 2}, {CharacterID::bungeoppang, 2}, {CharacterID::mochi, 2}};
  for (std::size_t i = 0; i < chart.size(); ++i) {
    // Ids count from 0 and names from 1, so the first friend is "sample-chart-0" with the name
    // "friend 1".
    const Friend expected{.id = "sample-chart-" + std::to_string(i),
                          .name = "friend " + std::to_string(i + 1),
                          .cwd = "~/code",
                          .origin = SessionOrigin::terminal,
                          .character = characters[i],
                          .state = states[i],
                          .stateSince = now};
    EXPECT_EQ(chart[i], expected) << i;
  }
}

}  // namespace
