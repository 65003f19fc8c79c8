/*
 * Checks the words, button order, Escape button and answers of the app's alerts, and where an
 * alert is placed. Functions that build an Alert are compared with literal Korean text in the two
 * looks, dessert and serious. Functions that ask take a FakeAlerts, which replies with the button
 * positions queued in it or waits for answer(), and they turn that position into a bool or a
 * LetGoChoice for the callback. The fake also records the alerts asked and their parent windows,
 * which the later tests read.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QWidget>

#include "FakeAlerts.h"
#include "L10n/Localizer.h"
#include "Prompts/AlertPlacement.h"
#include "Prompts/Prompts.h"

namespace {

using Prompts::LetGoChoice;

// The dessert look speaks of putting a friend to sleep, the serious one of stopping a session. The
// second button, which cancels, reads the same in both.
TEST(Prompts, CodexStopAsksInTheThemesVoice) {
  const Alert dessert = Prompts::codexStopAlert("보리", AppTheme::dessert);
  EXPECT_EQ(dessert.message, "보리가 일하는 중이에요. 재우면 하던 일이 멈춰요.");
  EXPECT_EQ(dessert.informative, std::nullopt);
  EXPECT_EQ(dessert.buttons, (std::vector<std::string>{"재우기", "취소"}));
  // Button positions count from 0, so 1 is the second button.
  EXPECT_EQ(dessert.cancelButton, 1U);
  const Alert plain = Prompts::codexStopAlert("보리", AppTheme::serious);
  EXPECT_EQ(plain.message, "보리 세션이 진행 중이에요. 중지하면 작업이 멈춰요.");
  EXPECT_EQ(plain.buttons, (std::vector<std::string>{"중지", "취소"}));
}

TEST(Prompts, LetGoOfASleepingFriendKeepsTheSession) {
  const Alert dessert = Prompts::letGoAsleepAlert("보리", AppTheme::dessert);
  EXPECT_EQ(dessert.message, "보리를 보내 줄까요?");
  EXPECT_EQ(dessert.informative, "세션은 그대로예요. 지난 친구들에서 언제든 데려올 수 있어요.");
  EXPECT_EQ(dessert.buttons, (std::vector<std::string>{"보내 주기", "취소"}));
  const Alert plain = Prompts::letGoAsleepAlert("보리", AppTheme::serious);
  EXPECT_EQ(plain.message, "보리를 목록에서 뺄까요?");
  EXPECT_EQ(plain.informative, "세션은 그대로예요. 목록에서 뺀 세션에서 되돌릴 수 있어요.");
  EXPECT_EQ(plain.buttons, (std::vector<std::string>{"목록에서 빼기", "취소"}));
  EXPECT_EQ(plain.cancelButton, 1U);
}

TEST(Prompts, LetGoOffersSleepOnlyWhenTheAppCanPutItToSleep) {
  const Alert sleeps = Prompts::letGoAlert("보리", true, std::nullopt, AppTheme::dessert);
  EXPECT_EQ(sleeps.message, "세션도 재우고 보내 줄까요?");
  EXPECT_EQ(sleeps.buttons, (std::vector<std::string>{"재우고 보내 주기", "보내 주기만", "취소"}));
  // The extra sleep button moves cancel from position 1 to 2; a fixed position would make Escape
  // let the session go.
  EXPECT_EQ(sleeps.cancelButton, 2U);
  const Alert plain = Prompts::letGoAlert("보리", true, std::nullopt, AppTheme::serious);
  EXPECT_EQ(plain.message, "세션을 중지하고 목록에서 뺄까요?");
  EXPECT_EQ(plain.buttons, (std::vector<std::string>{"중지하고 빼기", "목록에서만 빼기", "취소"}));

  const Alert cannot =
      Prompts::letGoAlert("보리", false, "터미널에서 멈춰 주세요.", AppTheme::dessert);
  EXPECT_EQ(cannot.message, "보리를 보내 줄까요?");
  EXPECT_EQ(cannot.buttons, (std::vector<std::string>{"보내 주기만", "취소"}));
  EXPECT_EQ(cannot.cancelButton, 1U);
  // The note on how to stop the session comes first, then a line feed and the usual reassurance.
  EXPECT_EQ(cannot.informative,
            "터미널에서 멈춰 주세요.\n세션은 그대로예요. 지난 친구들에서 언제든 데려올 수 있어요.");
}

// A position has no fixed meaning: 1 is letGoOnly when sleep is offered and cancel when it is not.
// Positions past the last button and a dismissal without any button both count as cancel, so
// neither lets go of a session.
TEST(Prompts, LetGoAnswersByButtonPosition) {
  struct Case {
    bool canSleep;
    std::optional<std::size_t> button;
    LetGoChoice choice;
  };
  const std::vector<Case> cases = {
      {true, 0, LetGoChoice::sleepAndLetGo},
      {true, 1, LetGoChoice::letGoOnly},
      {true, 2, LetGoChoice::cancel},
      {true, 3, LetGoChoice::cancel},
      {true, std::nullopt, LetGoChoice::cancel},
      {false, 0, LetGoChoice::letGoOnly},
      {false, 1, LetGoChoice::cancel},
      {false, 2, LetGoChoice::cancel},
      {false, std::nullopt, LetGoChoice::cancel},
  };
  for (const Case& c : cases) {
    FakeAlerts alerts;
    alerts.next.push_back(c.button);
    std::optional<LetGoChoice> answer;
    Prompts::confirmLetGo(alerts, "보리", c.canSleep, std::nullopt, AppTheme::dessert,
                          [&](LetGoChoice choice) { answer = choice; });
    // The 99 only stands in for "no button" in the failure message; no case uses it as a position.
    EXPECT_EQ(answer, c.choice) << c.canSleep << " " << c.button.value_or(99);
  }
}

TEST(Prompts, YesIsTheFirstButtonOnly) {
  for (const auto& [button, yes] : std::vector<std::pair<std::optional<std::size_t>, bool>>{
           {0, true}, {1, false}, {std::nullopt, false}}) {
    FakeAlerts alerts;
    // One reply for each of the four questions asked below.
    alerts.next = {button, button, button, button};
    std::vector<bool> answers;
    Prompts::confirmCodexStop(alerts, "a", AppTheme::dessert,
                              [&](bool a) { answers.push_back(a); });
    Prompts::confirmLetGoAsleep(alerts, "a", AppTheme::dessert,
                                [&](bool a) { answers.push_back(a); });
    Prompts::confirmShowAll(alerts, {"t", "s", "k"}, [&](bool a) { answers.push_back(a); });
    Prompts::confirmRemoveEverything(alerts, [&](bool a) { answers.push_back(a); });
    // Comparing the whole list also catches a callback that ran twice or not at all.
    EXPECT_EQ(answers, (std::vector<bool>{yes, yes, yes, yes}));
  }
}

TEST(Prompts, ShowAllAsksThePromptsQuestionWithKeepHiddenOnEscape) {
  // The count of 3 comes back in the message. The text is worded by the current localizer, so the
  // expectations hold only while that gives Korean.
  const WaitingFilter::ShowAllPrompt prompt =
      WaitingFilter::showAllPrompt(3, AppTheme::dessert, Localizer::current());
  const Alert alert = Prompts::showAllAlert(prompt);
  EXPECT_EQ(alert.message, "친구 3명을 숨겨 두었어요");
  EXPECT_EQ(alert.informative, std::nullopt);
  EXPECT_EQ(alert.buttons, (std::vector<std::string>{"모두 다시 보기", "그대로 두기"}));
  EXPECT_EQ(alert.cancelButton, 1U);
  EXPECT_EQ(alert.style, Alert::Style::warning);
}

TEST(Prompts, StopElsewhereOpensOnlyWhenItCan) {
  const Alert open = Prompts::stopElsewhereAlert("터미널에서 멈춰 주세요", true);
  EXPECT_EQ(open.message, "터미널에서 멈춰 주세요");
  EXPECT_EQ(open.buttons, (std::vector<std::string>{"열기", "취소"}));
  EXPECT_EQ(open.cancelButton, 1U);
  // With nothing to open, the alert is a mere notice: it names no buttons, and so has none for
  // Escape.
  const Alert notice = Prompts::stopElsewhereAlert("터미널에서 멈춰 주세요", false);
  EXPECT_TRUE(notice.buttons.empty());
  EXPECT_EQ(notice.cancelButton, std::nullopt);

  for (const bool canOpen : {true, false}) {
    FakeAlerts alerts;
    // Button 0 is the reply both times. It means "open" when opening was offered, but only closes
    // the notice when it was not, so the answer must then be false.
    alerts.next = {0};
    std::optional<bool> answer;
    Prompts::showStopElsewhere(alerts, "m", AppTheme::serious, canOpen,
                               [&](bool a) { answer = a; });
    // An optional that was never set differs from both true and false, so this also proves that
    // the callback ran.
    EXPECT_EQ(answer, canOpen);
  }
}

// Every alert in both looks where the look words it: the texts, the buttons in order, the one
// Escape presses and the style.
TEST(Prompts, EveryAlertSaysWhatItsLookSays) {
  // The let-go alerts end with one of these; the looks differ in the name of the place the session
  // can be brought back from.
  const std::string keptDessert = "세션은 그대로예요. 지난 친구들에서 언제든 데려올 수 있어요.";
  const std::string keptPlain = "세션은 그대로예요. 목록에서 뺀 세션에서 되돌릴 수 있어요.";
  const std::string note = "터미널에서 멈춰 주세요.";
  using Strings = std::vector<std::string>;
  const auto critical = Alert::Style::critical;
  struct Case {
    std::string what;
    Alert asked;
    Alert expected;
  };
  // An expected Alert that leaves out its last fields takes Alert's defaults for them. Only the
  // remove-everything question names a style. The last case passes a reason with tags and a
  // "100%@" in it, which must reach the text unchanged instead of being read as markup or a
  // format.
  const std::vector<Case> cases = {
      {"codex stop, dessert",
       Prompts::codexStopAlert("보리", AppTheme::dessert),
       {"보리가 일하는 중이에요. 재우면 하던 일이 멈춰요.", std::nullopt, Strings{"재우기", "취소"},
        1}},
      {"codex stop, plain",
       Prompts::codexStopAlert("보리", AppTheme::serious),
       {"보리 세션이 진행 중이에요. 중지하면 작업이 멈춰요.", std::nullopt, Strings{"중지", "취소"},
        1}},
      {"let go asleep, dessert",
       Prompts::letGoAsleepAlert("보리", AppTheme::dessert),
       {"보리를 보내 줄까요?", keptDessert, Strings{"보내 주기", "취소"}, 1}},
      {"let go asleep, plain",
       Prompts::letGoAsleepAlert("보리", AppTheme::serious),
       {"보리를 목록에서 뺄까요?", keptPlain, Strings{"목록에서 빼기", "취소"}, 1}},
      {"let go with sleep and a note, dessert",
       Prompts::letGoAlert("보리", true, note, AppTheme::dessert),
       {"세션도 재우고 보내 줄까요?", note + "\n" + keptDessert,
        Strings{"재우고 보내 주기", "보내 주기만", "취소"}, 2}},
      {"let go with sleep, plain",
       Prompts::letGoAlert("보리", true, std::nullopt, AppTheme::serious),
       {"세션을 중지하고 목록에서 뺄까요?", keptPlain,
        Strings{"중지하고 빼기", "목록에서만 빼기", "취소"}, 2}},
      {"let go without sleep, dessert",
       Prompts::letGoAlert("보리", false, std::nullopt, AppTheme::dessert),
       {"보리를 보내 줄까요?", keptDessert, Strings{"보내 주기만", "취소"}, 1}},
      {"let go without sleep with a note, plain",
       Prompts::letGoAlert("보리", false, note, AppTheme::serious),
       {"보리를 목록에서 뺄까요?", note + "\n" + keptPlain, Strings{"목록에서만 빼기", "취소"}, 1}},
      {"stop elsewhere that opens",
       Prompts::stopElsewhereAlert(note, true),
       {note, std::nullopt, Strings{"열기", "취소"}, 1}},
      {"stop elsewhere that cannot open",
       Prompts::stopElsewhereAlert(note, false),
       {note, std::nullopt, Strings{}, std::nullopt}},
      {"show all, dessert",
       Prompts::showAllAlert(
           WaitingFilter::showAllPrompt(3, AppTheme::dessert, Localizer::current())),
       {"친구 3명을 숨겨 두었어요", std::nullopt, Strings{"모두 다시 보기", "그대로 두기"}, 1}},
      {"show all, plain",
       Prompts::showAllAlert(
           WaitingFilter::showAllPrompt(3, AppTheme::serious, Localizer::current())),
       {"세션 3개 숨김", std::nullopt, Strings{"모두 보기", "취소"}, 1}},
      {"remove everything",
       Prompts::removeEverythingAlert(),
       {"토바브룩을 모두 지우고 나갈까요?",
        "이렇게 정리하고 앱을 끝내요.\n\n• Claude Code와 Codex에 넣은 훅을 빼요\n• 로그인할 때 "
        "열기를 "
        "꺼요\n• 토바브룩 폴더를 휴지통으로 옮겨요 (settings.json 백업 포함)\n• 토바브룩 설정을 "
        "모두 "
        "지워요\n\nClaude Code와 Codex의 세션, 대화 기록은 그대로예요. 되돌릴 수 없어요. 다시 "
        "쓰려면 "
        "처음부터 설정해야 해요.",
        Strings{"모두 지우고 나가기", "취소"}, 1, critical}},
      {"removed",
       Prompts::removeResultAlert(std::nullopt),
       {"모두 지웠어요",
        "훅, 로그인 항목, 토바브룩 폴더, 설정을 정리했어요. 확인을 누르면 앱이 끝나요. 그다음 응용 "
        "프로그램 폴더에서 토바브룩을 휴지통으로 옮겨 주세요.",
        Strings{"확인"}}},
      {"not removed",
       Prompts::removeResultAlert("<b>Codex</b> 훅을 빼지 못했어요: 100%@"),
       {"모두 지우지 못했어요",
        "<b>Codex</b> 훅을 빼지 못했어요: 100%@\n\n여기서 멈췄어요. 그 뒤의 정리는 하지 않았어요.",
        Strings{"확인"}}},
  };
  // Comparing field by field makes a failure name the field, and the trace names the alert.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.asked.message, c.expected.message);
    EXPECT_EQ(c.asked.informative, c.expected.informative);
    EXPECT_EQ(c.asked.buttons, c.expected.buttons);
    EXPECT_EQ(c.asked.cancelButton, c.expected.cancelButton);
    EXPECT_EQ(c.asked.style, c.expected.style);
  }
}

TEST(Prompts, TheRemoveReportGoesOnHoweverItIsDismissed) {
  // The report is answered once by its button and once by a dismissal without one.
  for (const std::optional<std::size_t> button :
       {std::optional<std::size_t>(0), std::optional<std::size_t>()}) {
    // No reply is queued here, so the alert stays open until answer() is called below.
    FakeAlerts alerts;
    int done = 0;
    Prompts::showRemoveResult(alerts, "실패", [&] { ++done; });
    EXPECT_EQ(done, 0) << "not before it is answered";
    alerts.answer(button);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(alerts.asked.size(), 1U);
    EXPECT_EQ(alerts.asked[0], Prompts::removeResultAlert("실패"));
  }
}

// Only the show-all question can hold one window; every other alert holds the whole app.
TEST(Prompts, TheShowAllQuestionMayHoldOnlyItsWindow) {
  FakeAlerts alerts;
  // Position 1 declines the first three questions and means letGoOnly in the last; the callbacks
  // ignore it, as only the parents matter.
  alerts.next = {1, 1, 1, 1};
  QWidget footerWindow;
  Prompts::confirmShowAll(
      alerts, {"t", "s", "k"}, [](bool) {}, &footerWindow);
  Prompts::confirmShowAll(alerts, {"t", "s", "k"}, [](bool) {});
  Prompts::confirmRemoveEverything(alerts, [](bool) {});
  Prompts::confirmLetGo(alerts, "a", true, std::nullopt, AppTheme::dessert, [](LetGoChoice) {});
  // A null parent stands for the whole app. The second show-all question is asked without a
  // window, so it gets null as well.
  EXPECT_EQ(alerts.parents, (std::vector<QWidget*>{&footerWindow, nullptr, nullptr, nullptr}));
}

// Across, half the free width is left on each side: (1440 - 420) / 2 = 510. Upwards, a sixth of
// the area's height is added to half the free height: (875 - 160) / 2 + 875 / 6 = 503.3, which
// rounds to 503.
TEST(AlertPlacement, CentredAcrossAndASixthAboveTheMiddle) {
  EXPECT_EQ(AlertPlacement::origin(Rect(0, 0, 1440, 875), {420, 160}), (Point{510, 503}));
  // Halves round away from zero.
  EXPECT_EQ(AlertPlacement::origin(Rect(0, 0, 101, 60), {100, 50}), (Point{1, 15}));
  // Here the area starts left of zero: -1921 + (1921 - 100) / 2 = -1010.5, which must become
  // -1011. Rounding halves upwards would give -1010.
  EXPECT_EQ(AlertPlacement::origin(Rect(-1921, 0, 1921, 1080), {100, 100}), (Point{-1011, 670}));
}

}  // namespace
