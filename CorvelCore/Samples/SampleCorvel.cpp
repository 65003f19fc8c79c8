#include "Samples/SampleCorvel.h"

#include <array>
#include <optional>
#include <string>

namespace SampleCorvel {
namespace {

struct Sample {
  std::string_view id;
  std::string_view englishName;
  std::optional<std::string_view> koreanName;
  std::optional<std::string_view> folder;  // "~/code/" and the English name when none
  SessionOrigin origin;
  bool remoteControl;
  CharacterAssignment character;
  CorvelState state;
  double age;  // seconds; for let-go samples, since they were let go
  std::optional<std::string_view> detail;
};

Friend sampleFriend(const Sample& sample, bool korean) {
  const auto name = korean && sample.koreanName ? *sample.koreanName : sample.englishName;
  const auto folder =
      sample.folder ? std::string(*sample.folder) : "~/code/" + std::string(sample.englishName);
  return Friend{
      .id = std::string(sample.id),
      .name = std::string(name),
      .cwd = folder,
      .origin = sample.origin,
      .remoteControl = sample.remoteControl,
      .character = sample.character,
      .state = sample.state,
      .detail = sample.detail ? std::optional<std::string>(*sample.detail) : std::nullopt};
}

std::vector<Sample> liveSamples() {
  using Origin = SessionOrigin;
  using C = CharacterID;
  return {
      {approvalID,
       "api-server",
       {},
       {},
       Origin::terminal,
       true,
       {C::pudding, 0},
       CorvelState::needsAttention(AttentionKind::approval,
                                   "Claude needs your permission to use Bash"),
       60,
       {}},
      {"sample-answer",
       "landing-page",
       "랜딩 페이지",
       {},
       Origin::desktop,
       false,
       {C::macaron, 0},
       CorvelState::needsAttention(AttentionKind::answer, "Claude is waiting for your input"),
       180,
       {}},
      {"sample-trouble",
       "data-pipeline",
       {},
       {},
       Origin::background,
       false,
       {C::bungeoppang, 0},
       CorvelState::trouble("API Error: 529 Overloaded"),
       360,
       {}},
      {"sample-working-1",
       "ios-app",
       {},
       {},
       Origin::terminal,
       true,
       {C::mochi, 0},
       CorvelState::working(),
       720,
       "Running the test suite"},
      {"sample-working-2",
       "design-system",
       "디자인 시스템",
       {},
       Origin::desktop,
       false,
       {C::softserve, 0},
       CorvelState::working(),
       240,
       {}},
      {"sample-new",
       "infra",
       {},
       {},
       Origin::background,
       false,
       {C::pudding, 2},
       CorvelState::newFriend(),
       12,
       {}},
      {"sample-done-1",
       "blog-rewrite",
       "블로그 개편",
       "~/code/blog",
       Origin::terminal,
       false,
       {C::macaron, 3},
       CorvelState::done(),
       120,
       {}},
      {"sample-done-2",
       "release-notes",
       {},
       {},
       Origin::background,
       true,
       {C::mochi, 1},
       CorvelState::done(),
       540,
       {}},
      {"sample-drowsy",
       "bug-bash",
       "버그 잡기",
       {},
       Origin::terminal,
       false,
       {C::bungeoppang, 4},
       CorvelState::drowsy(),
       1500,
       {}},
      {"sample-asleep",
       "docs",
       {},
       {},
       Origin::desktop,
       false,
       {C::softserve, 1},
       CorvelState::asleep(),
       7200,
       {}},
      {"sample-deep",
       "dotfiles",
       {},
       {},
       Origin::terminal,
       false,
       {C::macaron, 1},
       CorvelState::deepSleep(),
       108000,
       {}},
  };
}

std::vector<Sample> letGoSamples() {
  return {
      {"sample-past-1",
       "hackathon",
       {},
       {},
       SessionOrigin::terminal,
       false,
       {CharacterID::softserve, 3},
       CorvelState::deepSleep(),
       259200,
       {}},
      {"sample-past-2",
       "resume",
       "이력서",
       {},
       SessionOrigin::desktop,
       false,
       {CharacterID::pudding, 4},
       CorvelState::asleep(),
       518400,
       {}},
  };
}

}  // namespace

std::vector<Friend> friends(Instant now, bool korean) {
  std::vector<Friend> result;
  for (const Sample& sample : liveSamples()) {
    Friend f = sampleFriend(sample, korean);
    f.stateSince = now - sample.age;
    result.push_back(std::move(f));
  }
  return result;
}

std::vector<Friend> pastFriends(Instant now, bool korean) {
  std::vector<Friend> result;
  for (const Sample& sample : letGoSamples()) {
    Friend f = sampleFriend(sample, korean);
    f.hiddenAt = now - sample.age;
    result.push_back(std::move(f));
  }
  return result;
}

std::vector<CorvelState> chartStates() {
  return {CorvelState::working(),
          CorvelState::needsAttention(AttentionKind::approval, ""),
          CorvelState::needsAttention(AttentionKind::answer, ""),
          CorvelState::done(),
          CorvelState::drowsy(),
          CorvelState::asleep(),
          CorvelState::deepSleep(),
          CorvelState::trouble(""),
          CorvelState::newFriend()};
}

std::vector<Friend> chartFriends(Instant now) {
  constexpr std::array bases{CharacterID::pudding, CharacterID::macaron, CharacterID::bungeoppang,
                             CharacterID::mochi, CharacterID::softserve};
  std::vector<Friend> result;
  const auto states = chartStates();
  for (std::size_t i = 0; i < states.size(); ++i) {
    result.push_back(Friend{
        .id = "sample-chart-" + std::to_string(i),
        .name = "friend " + std::to_string(i + 1),
        .cwd = "~/code",
        .origin = SessionOrigin::terminal,
        .character = {bases[i % bases.size()], static_cast<std::int64_t>(i / bases.size()) * 2},
        .state = states[i],
        .stateSince = now});
  }
  return result;
}

}  // namespace SampleCorvel
