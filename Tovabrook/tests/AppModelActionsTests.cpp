/*
 * Drives the model's session actions against fakes and checks what each one reports: outcome,
 * toast, stored failure, log line and question asked. An action goes from the model, which may
 * refuse it or ask first, to the store, and its result comes back through the outcome callback.
 * Tests fill the friends lists by hand, start an action, then call settle() to run the queued
 * work; replies that the fixture holds back keep an action in flight. Answers to questions must be
 * set before the action runs.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActionsFixture.h"
#include "L10n/L10n.h"
#include "Prompts/Prompts.h"
#include "SignalCount.h"

namespace {

using Outcomes = std::vector<ActionOutcome>;

const std::string boriID = "11111111-2222-3333-4444-555555555555";

// The callback keeps a reference, so the list must outlive the action. Each call appends, so
// comparing with a one-item list also proves that the callback ran exactly once.
AppModel::Outcome into(Outcomes& outcomes) {
  return [&outcomes](const ActionOutcome& outcome) { outcomes.push_back(outcome); };
}

TEST(AppModelActions, ASecondEnterWhileTheFirstRunsIsRefusedWithAHint) {
  const SessionEntry bori = liveTerminalSession(boriID, "보리");
  ActionsFixture fixture({bori});
  AppModel& model = fixture.model();
  model.store().friends.set({shownFriend(bori, CorvelState::working())});
  const SignalCount busy(&model, &AppModel::inFlightChanged);
  Outcomes first, second;
  model.perform(SessionAction::enter(), boriID, false, into(first));
  fixture.settle();
  // The request to focus the terminal has gone out but is not answered yet. The held reply keeps
  // the action in flight for everything that follows.
  ASSERT_EQ(fixture.focusReplies.size(), 1U);
  EXPECT_TRUE(model.isBusy(boriID));
  EXPECT_EQ(busy.count(), 1);

  model.perform(SessionAction::enter(), boriID, false, into(second));
  // The refusal is given inside the call, with no settle() needed.
  EXPECT_EQ(second, Outcomes{ActionOutcome::ignoredBusy()});
  const auto lines = fixture.logLines();
  ASSERT_EQ(lines.size(), 1U);
  // The log line is tab separated and holds the action, the place, the first eight characters of
  // the id, the result and the reason. "busy(app)" marks a refusal by the model itself.
  EXPECT_TRUE(lines[0].ends_with("\tenter\tterminal\t11111111\tignored\tbusy(app)")) << lines[0];
  ASSERT_TRUE(model.toast().has_value());
  EXPECT_EQ(model.toast()->text, "보리 · 열고 있어요…");
  EXPECT_EQ(model.toast()->id, boriID);
  EXPECT_EQ(model.toast()->kind, ToastKind::hint);
  // Checked on both sides of the limit: at 2.9 s the hint is still there, at 3.1 s it is gone.
  fixture.base.executor.advance(2.9);
  EXPECT_TRUE(model.toast().has_value());
  fixture.base.executor.advance(0.2);
  EXPECT_FALSE(model.toast().has_value()) << "a hint stays 3 s";

  // Answering the held reply lets the first action finish, which frees the key.
  fixture.focusReplies.front()(true);
  fixture.settle();
  EXPECT_EQ(first, Outcomes{ActionOutcome::ok()});
  EXPECT_FALSE(model.isBusy(boriID));
  EXPECT_TRUE(model.inFlight().empty());
}

TEST(AppModelActions, ASecondCreateIsRefusedUnderTheCreateKeyWithoutAName) {
  ActionsFixture fixture({});
  AppModel& model = fixture.model();
  const SessionAction create = SessionAction::create("/w", "새 친구", false);
  // There is no settle() after this, so the first creation is still in flight when the second
  // comes.
  model.perform(create, std::nullopt, false);
  EXPECT_TRUE(model.isBusy(std::nullopt));
  // A creation has no session id yet, so the fixed key "create" stands in for it and allows one
  // creation at a time.
  EXPECT_EQ(model.inFlight(), std::set<std::string>{"create"});
  Outcomes second;
  model.perform(create, std::nullopt, false, into(second));
  EXPECT_EQ(second, Outcomes{ActionOutcome::ignoredBusy()});
  ASSERT_TRUE(model.toast().has_value());
  EXPECT_EQ(model.toast()->text, "아직 하고 있어요…");
  EXPECT_EQ(model.toast()->id, "create");
}

TEST(AppModelActions, BusyHintsNameTheAction) {
  const SessionEntry bori = liveTerminalSession(boriID, "보리");
  struct Case {
    SessionAction action;
    std::string text;
  };
  // The running action is an enter each time, so the text follows the refused action: wake has
  // words of its own, while sleep and let go share the general ones.
  for (const Case& c : {Case{SessionAction::wake(), "보리 · 깨우고 있어요…"},
                        Case{SessionAction::sleep(), "보리 · 아직 하고 있어요…"},
                        Case{SessionAction::letGo(), "보리 · 아직 하고 있어요…"}}) {
    ActionsFixture fixture({bori});
    AppModel& model = fixture.model();
    model.store().friends.set({shownFriend(bori, CorvelState::working())});
    model.perform(SessionAction::enter(), boriID, false);
    fixture.settle();
    model.perform(c.action, boriID, false);
    EXPECT_EQ(fixture.toastText(), c.text);
  }
}

TEST(AppModelActions, TheStoresOwnRefusalShowsTheHintTooWithAPastFriendsName) {
  const SessionEntry bori = liveTerminalSession(boriID, "보리");
  ActionsFixture fixture({bori});
  AppModel& model = fixture.model();
  model.store().pastFriends.set({shownFriend(bori, CorvelState::asleep())});
  // Going straight to the store leaves the model unaware of the action, so the next one passes the
  // model's own check and is refused further down.
  model.store().perform(SessionAction::enter(), boriID, true);  // held by the store alone
  fixture.settle();
  Outcomes outcome;
  model.perform(SessionAction::letGo(), boriID, false, into(outcome));
  fixture.settle();
  EXPECT_EQ(outcome, Outcomes{ActionOutcome::ignoredBusy()});
  // The friend is in the past list alone, so the name must have been looked up there.
  EXPECT_EQ(fixture.toastText(), "보리 · 아직 하고 있어요…");
  // "busy(running)" is the store's reason, unlike the model's "busy(app)".
  EXPECT_TRUE(fixture.logLines().back().ends_with("busy(running)"));
}

TEST(AppModelActions, WhileTheWelcomeIsOpenEveryActionIsRefusedSilently) {
  const SessionEntry bori = liveTerminalSession(boriID, "보리");
  ActionsFixture fixture({bori});
  AppModel& model = fixture.model();
  fixture.base.appWindows().showWelcome(
      std::make_unique<QWidget>(), [] { return true; }, [] {});
  model.setWelcomeOpen(true);
  for (const SessionAction& action :
       {SessionAction::enter(), SessionAction::wake(), SessionAction::sleep(),
        SessionAction::letGo(), SessionAction::create("/w", "n", false)}) {
    Outcomes outcome;
    // A creation is passed without an id; the other actions need one.
    model.perform(action,
                  action.kind() == SessionAction::Kind::create ? std::nullopt
                                                               : std::optional<std::string>(boriID),
                  false, into(outcome));
    // The caller still hears of the refusal. Silent means no toast, no log line and no key left in
    // flight, as checked after the loop.
    EXPECT_EQ(outcome, Outcomes{ActionOutcome::ignoredBusy()});
  }
  fixture.settle();
  EXPECT_TRUE(model.inFlight().empty());
  EXPECT_FALSE(model.toast().has_value());
  EXPECT_TRUE(fixture.logLines().empty());
  ASSERT_NE(fixture.base.appWindows().welcome(), nullptr);
  EXPECT_TRUE(fixture.base.appWindows().welcome()->isVisible());
}

TEST(AppModelActions, PastFriendsAreNotEnteredWokenOrStoppedButCanBeLetGo) {
  const SessionEntry bori = liveTerminalSession(boriID, "보리");
  ActionsFixture fixture({bori});
  AppModel& model = fixture.model();
  model.store().pastFriends.set({shownFriend(bori, CorvelState::asleep())});
  for (const SessionAction& action :
       {SessionAction::enter(), SessionAction::wake(), SessionAction::sleep()}) {
    Outcomes outcome;
    model.perform(action, boriID, false, into(outcome));
    // The refusal comes from the model: the log stays empty, so the store never saw these actions.
    // Let go of the same friend is passed on and logged.
    EXPECT_EQ(outcome, Outcomes{ActionOutcome::ignoredBusy()});
  }
  fixture.settle();
  EXPECT_TRUE(fixture.logLines().empty());
  EXPECT_FALSE(model.toast().has_value());
  Outcomes letGo;
  model.perform(SessionAction::letGo(), boriID, false, into(letGo));
  fixture.settle();
  EXPECT_EQ(letGo, Outcomes{ActionOutcome::ok()});
  ASSERT_EQ(fixture.logLines().size(), 1U);
  EXPECT_NE(fixture.logLines()[0].find("\tletGo\t"), std::string::npos);
}

// A Codex session in a terminal whose process the app would stop with a signal.
SessionEntry stoppableCodex() {
  return SessionEntry{.id = codexKey("019a0000-0000-7000-8000-000000000001"),
                      .name = "보리",
                      .cwd = "/w",
                      .character = CharacterAssignment{},
                      .provider = SessionProvider::codex,
                      .codexPhase = CodexPhase::working,
                      .codexPid = 999'999,
                      .codexProcStart = 1'600'000'000};
}

TEST(AppModelActions, StoppingAnActiveCodexProcessAsksFirst) {
  struct Case {
    CorvelState state;
    bool asks;
  };
  // The four states in which work runs, is planned or waits for an answer ask first; in the others
  // the stop goes through without a question.
  const std::vector<Case> cases = {
      {CorvelState::working(), true},
      {CorvelState::longRunning(), true},
      {CorvelState::scheduled(Instant{1'700'000'100}), true},
      {CorvelState::needsAttention(AttentionKind::approval, "허락?"), true},
      {CorvelState::done(), false},
      {CorvelState::drowsy(), false},
      {CorvelState::asleep(), false},
      {CorvelState::deepSleep(), false},
      {CorvelState::newFriend(), false},
      {CorvelState::trouble("문제"), false},
      {CorvelState::unknown(), false},
  };
  const SessionEntry codex = stoppableCodex();
  for (const Case& c : cases) {
    ActionsFixture fixture({codex});
    AppModel& model = fixture.model();
    model.store().friends.set({shownFriend(codex, c.state)});
    // The answer is the position of the button pressed: 0 is yes and 1 is no.
    fixture.base.alerts->next = {1};  // no
    Outcomes outcome;
    model.perform(SessionAction::sleep(), codex.id, false, into(outcome));
    fixture.settle();
    EXPECT_EQ(fixture.base.alerts->asked.size(), c.asks ? 1U : 0U) << toString(c.state.kind());
    if (c.asks) {
      EXPECT_EQ(fixture.base.alerts->asked[0], Prompts::codexStopAlert("보리", AppTheme::dessert));
      // Declining reports the same outcome as a busy refusal, although nothing else was running.
      EXPECT_EQ(outcome, Outcomes{ActionOutcome::ignoredBusy()}) << "declined";
      EXPECT_TRUE(fixture.logLines().empty());
    } else {
      // One log line proves the action got past the model. Its result is not checked here, since
      // the stop itself can still fail.
      EXPECT_EQ(fixture.logLines().size(), 1U) << "it reached the store";
    }
  }
}

TEST(AppModelActions, AConfirmedStopOrOneWithoutASignalDoesNotAsk) {
  const SessionEntry signalled = stoppableCodex();
  SessionEntry inApp = workingCodexAppSession("019a0000-0000-7000-8000-000000000002", "콩");
  // The first pair would ask but is confirmed beforehand; the second is not confirmed, but its
  // session runs in the Codex app and has no process to signal.
  for (const auto& [entry, confirmed] :
       std::vector<std::pair<SessionEntry, bool>>{{signalled, true}, {inApp, false}}) {
    ActionsFixture fixture({entry});
    AppModel& model = fixture.model();
    model.store().friends.set({shownFriend(entry, CorvelState::working())});
    model.perform(SessionAction::sleep(), entry.id, confirmed);
    fixture.settle();
    // The stop elsewhere of the app session asks its own question, not the Codex stop one.
    for (const Alert& alert : fixture.base.alerts->asked)
      EXPECT_NE(alert, Prompts::codexStopAlert(entry.name, AppTheme::dessert));
  }
}

TEST(AppModelActions, AYesToTheCodexStopRunsTheSleep) {
  const SessionEntry codex = stoppableCodex();
  ActionsFixture fixture({codex});
  AppModel& model = fixture.model();
  model.store().friends.set({shownFriend(codex, CorvelState::working())});
  fixture.base.alerts->next = {0};
  Outcomes outcome;
  model.perform(SessionAction::sleep(), codex.id, false, into(outcome));
  fixture.settle();
  // The fake process table knows no such process, so the store refuses to signal it.
  ASSERT_EQ(outcome.size(), 1U);
  EXPECT_EQ(outcome[0].kind(), ActionOutcome::Kind::failed);
  // The failure is kept under the session's id without the name; the toast puts the name in front.
  EXPECT_EQ(model.failure(codex.id), "Codex 프로세스를 확인하지 못해서 끄지 않았어요");
  EXPECT_EQ(fixture.toastText(), "보리 · Codex 프로세스를 확인하지 못해서 끄지 않았어요");
  EXPECT_EQ(model.toast()->kind, ToastKind::failure);
}

TEST(AppModelActions, AFailureToastsItsFirstLineAndKeepsTheWholeText) {
  struct Case {
    std::string message;
    std::optional<std::string> toast;
  };
  // The first case skips two blank lines, the second of them holding spaces, and ends the text at
  // a carriage return. The line separator, vertical tab and form feed end a line too. A message of
  // nothing but white space gives no toast.
  const std::vector<Case> cases = {
      {"\n  \r\n터미널을 열지 못했어요\r\n자세히: 없음\n", "보리 · 터미널을 열지 못했어요"},
      {"첫 줄\u2028둘째 줄", "보리 · 첫 줄"},
      {"첫 줄\v\f둘째 줄", "보리 · 첫 줄"},
      {" \n\t \u2029 ", std::nullopt},
  };
  const SessionEntry bori = {.id = boriID,
                             .name = "보리",
                             .cwd = "/w",
                             .character = CharacterAssignment{},
                             .endedAt = Instant{1'699'999'000}};
  for (const Case& c : cases) {
    // The session has ended and the setting names the terminal, so entering opens a new terminal,
    // whose reply the fixture holds in terminalReplies.
    ActionsFixture fixture({bori}, nlohmann::json{{"openSessionsIn", "terminal"}});
    AppModel& model = fixture.model();
    model.store().friends.set({shownFriend(bori, CorvelState::asleep())});
    const SignalCount failures(&model, &AppModel::failuresChanged);
    Outcomes outcome;
    model.perform(SessionAction::enter(), boriID, false, into(outcome));
    fixture.settle();
    ASSERT_EQ(fixture.terminalReplies.size(), 1U);
    // A text as the reply means that opening failed, with that text as the reason.
    fixture.terminalReplies[0](c.message);
    fixture.settle();
    EXPECT_EQ(outcome, Outcomes{ActionOutcome::failed(c.message)});
    // The stored failure keeps the message unchanged, line breaks included, even in the case that
    // shows no toast.
    EXPECT_EQ(model.failure(boriID), c.message);
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(fixture.toastText(), c.toast);

    // The next action of the key clears it as it starts.
    model.perform(SessionAction::enter(), boriID, false);
    EXPECT_EQ(model.failure(boriID), std::nullopt);
  }
}

TEST(AppModelActions, AFailureGoesWithItsSession) {
  const SessionEntry codex = stoppableCodex();
  ActionsFixture fixture({codex});
  AppModel& model = fixture.model();
  model.store().friends.set({shownFriend(codex, CorvelState::working())});
  fixture.base.alerts->next = {0};
  model.perform(SessionAction::sleep(), codex.id, false);
  fixture.settle();
  ASSERT_TRUE(model.failure(codex.id));
  const SignalCount failures(&model, &AppModel::failuresChanged);
  // Called by hand in place of the store. A list without this session must leave the failure alone
  // and send no signal, so the count below stays at one for both calls.
  model.store().onSessionsLeft({"another"});
  EXPECT_TRUE(model.failure(codex.id));
  model.store().onSessionsLeft({codex.id, "another"});
  EXPECT_EQ(model.failure(codex.id), std::nullopt);
  EXPECT_EQ(failures.count(), 1);
}

// The new-session sheet takes out an old creation's failure; other keys' failures stay.
TEST(AppModelActions, ClearingAFailureTakesOutThatKeyAloneAndSignalsOnlyAChange) {
  const SessionEntry codex = stoppableCodex();
  ActionsFixture fixture({codex});
  AppModel& model = fixture.model();
  model.store().friends.set({shownFriend(codex, CorvelState::working())});
  fixture.base.alerts->next = {0};
  model.perform(SessionAction::sleep(), codex.id, false);
  // The runner answers each command with status 1 and a text, which makes the creation below fail.
  fixture.base.runner->respond = [](const FakeRunner::Call&) {
    return CommandOutput{1, "no such flag\n"};
  };
  model.perform(SessionAction::create("/w", "n", false), std::nullopt, false);
  fixture.settle();
  ASSERT_TRUE(model.failure(codex.id));
  // Both failures must exist before the clearing, or the checks that one goes and the other stays
  // would prove nothing. Without an id, failure() looks under the "create" key.
  ASSERT_TRUE(model.failure(std::nullopt));
  const SignalCount failures(&model, &AppModel::failuresChanged);
  model.clearFailure("create");
  EXPECT_EQ(model.failure(std::nullopt), std::nullopt);
  EXPECT_TRUE(model.failure(codex.id));
  EXPECT_EQ(failures.count(), 1);
  // The key is already clear and the next one never had a failure, so neither call may signal
  // again.
  model.clearFailure("create");
  model.clearFailure("unknown");
  EXPECT_EQ(failures.count(), 1);
}

TEST(AppModelActions, StopElsewhereOffersToOpenTheSession) {
  const SessionEntry codex = workingCodexAppSession("019a0000-0000-7000-8000-000000000003", "콩");
  // Button 0 opens the session and button 1 only closes the question.
  for (const std::optional<std::size_t> answer :
       {std::optional<std::size_t>(0), std::optional<std::size_t>(1)}) {
    ActionsFixture fixture({codex});
    AppModel& model = fixture.model();
    model.store().friends.set({shownFriend(codex, CorvelState::working())});
    fixture.base.alerts->next = {answer};
    Outcomes outcome;
    model.perform(SessionAction::sleep(), codex.id, false, into(outcome));
    fixture.settle();
    ASSERT_EQ(fixture.base.alerts->asked.size(), 1U);
    EXPECT_EQ(fixture.base.alerts->asked[0],
              Prompts::stopElsewhereAlert("Codex 앱에서 멈춰 주세요", true));
    // The outcome is the same for both answers, because opening the session is an extra and does
    // not stop it.
    EXPECT_EQ(outcome, Outcomes{ActionOutcome::stopElsewhere("Codex 앱에서 멈춰 주세요")});
    EXPECT_EQ(fixture.opened.size(), answer == 0U ? 1U : 0U);
    EXPECT_TRUE(model.inFlight().empty());
  }
}

TEST(AppModelActions, LetGoOfAnUnknownSessionDoesNothing) {
  ActionsFixture fixture({});
  fixture.model().letGo("nobody");
  fixture.settle();
  // With no such session there is nothing to ask about, so it ends before the question.
  EXPECT_TRUE(fixture.base.alerts->asked.empty());
  EXPECT_TRUE(fixture.logLines().empty());
}

TEST(AppModelActions, LetGoOfASleepingFriendAsksThenToasts) {
  const SessionEntry bori = {.id = boriID,
                             .name = "보리",
                             .cwd = "/w",
                             .character = CharacterAssignment{},
                             .endedAt = Instant{1'699'999'000}};
  for (const bool yes : {true, false}) {
    ActionsFixture fixture({bori});
    AppModel& model = fixture.model();
    model.store().friends.set({shownFriend(bori, CorvelState::asleep())});
    // Again by position: 0 lets the friend go, 1 keeps it.
    fixture.base.alerts->next = {yes ? 0U : 1U};
    model.letGo(boriID);
    fixture.settle();
    ASSERT_EQ(fixture.base.alerts->asked.size(), 1U);
    EXPECT_EQ(fixture.base.alerts->asked[0], Prompts::letGoAsleepAlert("보리", AppTheme::dessert));
    if (yes) {
      EXPECT_EQ(fixture.toastText(), "보리를 보내 줬어요");
      EXPECT_EQ(model.toast()->kind, ToastKind::letGo);
      EXPECT_EQ(model.toast()->id, boriID);
    } else {
      // A no leaves no trace: no toast and no log line.
      EXPECT_EQ(model.toast(), std::nullopt);
      EXPECT_TRUE(fixture.logLines().empty());
    }
  }
}

TEST(AppModelActions, LetGoOfALiveFriendThatCannotSleepHereAsksWithTheNote) {
  const SessionEntry bori = liveTerminalSession(boriID, "보리");
  ActionsFixture fixture({bori});
  AppModel& model = fixture.model();
  model.store().friends.set({shownFriend(bori, CorvelState::working())});
  fixture.base.alerts->next = {0};  // the first of two: let go only
  model.letGo(boriID);
  fixture.settle();
  ASSERT_EQ(fixture.base.alerts->asked.size(), 1U);
  const Alert asked = fixture.base.alerts->asked[0];
  // The false says that sleeping is not offered, which leaves two buttons. The note is taken from
  // the store so that the test follows its wording.
  EXPECT_EQ(asked,
            Prompts::letGoAlert("보리", false, model.store().letGoNote(boriID, AppTheme::dessert),
                                AppTheme::dessert));
  EXPECT_EQ(asked.buttons.size(), 2U);
  EXPECT_EQ(fixture.toastText(), "보리를 보내 줬어요");
}

TEST(AppModelActions, SleepAndLetGoLetsGoOnlyAfterTheSleepWorked) {
  const SessionEntry codex = stoppableCodex();
  ActionsFixture fixture({codex});
  AppModel& model = fixture.model();
  model.store().friends.set({shownFriend(codex, CorvelState::working())});
  fixture.base.alerts->next = {0};  // sleep and let go
  model.letGo(codex.id);
  fixture.settle();
  ASSERT_EQ(fixture.base.alerts->asked.size(), 1U) << "the let-go question stands for the stop one";
  // This session can be put to sleep here, so there is a third button and position 0 means sleep
  // and then let go. For a session that cannot sleep, the same position means let go only.
  EXPECT_EQ(fixture.base.alerts->asked[0].buttons.size(), 3U);
  // The sleep failed (no such process): no let-go.
  const auto lines = fixture.logLines();
  // A let-go would have added a second line, so the single sleep line shows that the chain stopped
  // at the failure.
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find("\tsleep\t"), std::string::npos);
  EXPECT_EQ(model.toast()->kind, ToastKind::failure);
}

TEST(AppModelActions, LetGoNowLetsGoWithoutAsking) {
  const SessionEntry bori = liveTerminalSession(boriID, "보리");
  ActionsFixture fixture({bori}, nlohmann::json{{"theme", "serious"}});
  AppModel& model = fixture.model();
  model.store().friends.set({shownFriend(bori, CorvelState::working())});
  model.letGoNow(boriID);
  fixture.settle();
  // No answer was prepared either; the confirmation is taken as given by the caller.
  EXPECT_TRUE(fixture.base.alerts->asked.empty());
  // The serious look words the same toast differently from the default look.
  EXPECT_EQ(fixture.toastText(), "보리를 목록에서 뺐어요");
}

// A let-go friend the store can bring back.
SessionEntry letGoSession(bool stripOut) {
  return SessionEntry{.id = boriID,
                      .name = "보리",
                      .cwd = "/w",
                      .character = CharacterAssignment{},
                      .endedAt = Instant{1'699'999'000},
                      .hidden = true,
                      .hiddenAt = Instant{1'699'999'500},
                      .stripOut = stripOut};
}

TEST(AppModelActions, BringingBackToastsWithTheFlagItHadAndSetsTheGivenOne) {
  ActionsFixture fixture({letGoSession(true)});
  AppModel& model = fixture.model();
  // The past list is filled by hand so that the model can find the name and the earlier strip flag
  // before the store moves the friend.
  model.store().pastFriends.set({shownFriend(letGoSession(true), CorvelState::asleep(), true)});
  model.bringBack(boriID, false);
  fixture.settle();
  ASSERT_TRUE(model.toast().has_value());
  EXPECT_EQ(model.toast()->text, "보리를 코르벨로 데려왔어요");
  EXPECT_EQ(model.toast()->kind, ToastKind::broughtBack);
  // The toast remembers true, the flag before the call, although the call set false. Undo needs
  // the old value, which the store no longer has.
  EXPECT_EQ(model.toast()->stripOutBefore, true);
  // The friend is marked as an arrival at the fixture's current time.
  EXPECT_EQ(model.arrivals(fixture.base.now), std::set<std::string>{boriID});
  const auto back = findFriend(model.store().friends.value(), boriID);
  ASSERT_NE(back, nullptr);
  // Read from the list the store has rebuilt, which shows that the given flag was applied.
  EXPECT_FALSE(back->stripOut);

  // Undo: let go again, then the flag it had.
  model.undoToast();
  fixture.settle();
  ASSERT_NE(findFriend(model.store().pastFriends.value(), boriID), nullptr);
  // The flag goes from true to false by bringing back, and to true again by the undo.
  EXPECT_TRUE(findFriend(model.store().pastFriends.value(), boriID)->stripOut);
  EXPECT_FALSE(model.toast().has_value()) << "no let-go toast of its own";
}

TEST(AppModelActions, BringingBackAnUnlistedFriendToastsAnEmptyName) {
  ActionsFixture fixture({letGoSession(true)});
  AppModel& model = fixture.model();
  // The past list is left empty here, so the model finds neither name nor earlier flag, yet the
  // store knows the session and brings it back. Passing no flag asks for no change to it.
  model.bringBack(boriID, std::nullopt);
  fixture.settle();
  ASSERT_TRUE(model.toast().has_value());
  EXPECT_EQ(model.toast()->text, LetGo::broughtBackToast("", AppTheme::dessert, L10n::current()));
  EXPECT_EQ(model.toast()->stripOutBefore, std::nullopt);
  // Undo with no flag: only the let-go.
  model.undoToast();
  fixture.settle();
  const Friend* gone = findFriend(model.store().pastFriends.value(), boriID);
  ASSERT_NE(gone, nullptr);
  // It is true from the session the fixture started with; neither bringing back nor the undo has a
  // value to write.
  EXPECT_TRUE(gone->stripOut) << "the flag stays as it was";
}

TEST(AppModelActions, ARefusedBringBackLeavesNoArrival) {
  ActionsFixture fixture({});
  AppModel& model = fixture.model();
  model.bringBack("nobody", true);
  fixture.settle();
  // An arrival left behind for an id that never came back would mark a friend who is not there.
  EXPECT_TRUE(model.arrivals(fixture.base.now).empty());
  EXPECT_FALSE(model.toast().has_value());
}

TEST(AppModelActions, RestoreSendsEveryIdAndKeepsTheEarlierOnesInFlight) {
  const SessionEntry bori = liveTerminalSession(boriID, "보리");
  ActionsFixture fixture({bori});
  AppModel& model = fixture.model();
  // The reply to this enter never comes, so its key stays in flight until the end of the test.
  model.perform(SessionAction::enter(), boriID, false);
  fixture.settle();
  ASSERT_TRUE(model.isBusy(boriID));
  std::optional<RecoveryPlanner::Outcomes> outcomes;
  model.restore({boriID, "other"}, [&](RecoveryPlanner::Outcomes got) { outcomes = got; });
  // Keys are a set, so the id that is already busy appears once. The restore takes it along all
  // the same.
  EXPECT_EQ(model.inFlight(), (std::set<std::string>{boriID, "other"}));
  // A restore pauses between ids; 30 s on the fake clock gets past the pauses without real
  // waiting.
  fixture.base.executor.advance(30);
  ASSERT_TRUE(outcomes.has_value());
  EXPECT_EQ(outcomes->size(), 2U) << "both went to the store";
  // When it ends, the restore takes out only the key it added. Removing the other too would free a
  // session whose enter is still running.
  EXPECT_EQ(model.inFlight(), std::set<std::string>{boriID});
}

TEST(AppModelActions, ACancelledRestoreStopsAtItsNextPause) {
  ActionsFixture fixture({});
  AppModel& model = fixture.model();
  std::optional<RecoveryPlanner::Outcomes> outcomes;
  model.restore({"a", "b", "c"}, [&](RecoveryPlanner::Outcomes got) { outcomes = got; });
  // Lets the restore begin, so the cancel meets it under way with ids still to go.
  fixture.settle();
  model.cancelRestore();
  fixture.base.executor.advance(30);
  // A cancelled restore still calls back, with the outcomes it has so far.
  ASSERT_TRUE(outcomes.has_value());
  // Fewer than three shows that it stopped early. The exact number is left open, as it depends on
  // where the pause falls.
  EXPECT_LT(outcomes->size(), 3U);
  EXPECT_TRUE(model.inFlight().empty());
}

}  // namespace
