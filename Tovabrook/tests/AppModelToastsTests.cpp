/*
 * Drives an AppModel with a recording toast panel and an executor whose time the tests move by
 * hand, and checks how toasts are shown, queued, timed out, dismissed and undone. Depending on the
 * kinds involved, offerToast makes a toast current, lets it wait or drops it, and the end of the
 * current toast brings the next waiting one forward. The tests use executor.advance to reach a
 * timer and executor.drain to finish work that an undo has started.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "ModelRegistry.h"
#include "SignalCount.h"

namespace {

std::optional<std::string> currentText(const AppModel& model) {
  // Nothing shown becomes nullopt, so a comparison with a text fails as an expectation instead of
  // reading an empty optional.
  if (!model.toast()) return std::nullopt;
  return model.toast()->text;
}

// Texts in the order they will be shown, front first. The current toast is not among them.
std::vector<std::string> waitingTexts(const AppModel& model) {
  std::vector<std::string> texts;
  for (const LetGoToast& toast : model.toasts().waiting()) texts.push_back(toast.text);
  return texts;
}

TEST(AppModelToasts, PresentingShowsThePanelBesideTheStripAndDismissingClosesIt) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  // The frame and edge are set before the offer, since the panel is handed both at the moment the
  // toast is shown.
  model.stripFrame = Rect(10, 20, 300, 60);
  model.stripEdge = DockEdge::left;
  const SignalCount changes(&model, &AppModel::toastChanged);
  model.offerToast("a", "let go", ToastKind::letGo);
  ASSERT_EQ(fixture.toastPanel->shown.size(), 1U);
  const auto& shown = fixture.toastPanel->shown.front();
  EXPECT_EQ(shown.toast, model.toast()) << "the toast is current when the panel is shown";
  EXPECT_EQ(shown.stripFrame, Rect(10, 20, 300, 60));
  EXPECT_EQ(shown.stripEdge, DockEdge::left);
  EXPECT_EQ(model.toast()->id, "a");
  EXPECT_EQ(model.toast()->stripOutBefore, std::nullopt);

  model.dismissToast();
  EXPECT_EQ(model.toast(), std::nullopt);
  EXPECT_EQ(fixture.toastPanel->closed, 1);
  // One signal for the showing and one for the dismissal. The second dismissal below must add
  // neither a signal nor another close of the panel.
  EXPECT_EQ(changes.count(), 2);
  model.dismissToast();
  EXPECT_EQ(fixture.toastPanel->closed, 1) << "nothing current: nothing happens";
  EXPECT_EQ(changes.count(), 2);
}

TEST(AppModelToasts, AHintOfferedWhileAFailureIsCurrentIsDropped) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.offerToast("a", "broke", ToastKind::failure);
  model.offerToast("a", "still busy", ToastKind::hint);
  EXPECT_EQ(currentText(model), "broke");
  EXPECT_TRUE(model.toasts().waiting().empty());
  // A hint that had been queued would become current now, so an empty toast proves it was dropped.
  model.dismissToast();
  EXPECT_EQ(model.toast(), std::nullopt);
}

TEST(AppModelToasts, AFailureBehindALetGoToastShowsOnceThatToastEnds) {
  struct Case {
    const char* name;
    std::function<void(ModelFixture&)> end;
  };
  // Each way of ending calls f.model() again and gets the model the loop already made, not a new
  // one.
  const std::vector<Case> cases = {
      {"dismissed", [](ModelFixture& f) { f.model().dismissToast(); }},
      {"undone", [](ModelFixture& f) { f.model().undoToast(); }},
      {"timed out", [](ModelFixture& f) { f.executor.advance(8); }},
  };
  for (const Case& c : cases) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    model.offerToast("a", "let go", ToastKind::letGo);
    // In the timed out case the let-go toast is shown at 0 and the failure offered at 1. Advancing
    // by 8 reaches 9, past the first toast's end at 8. The failure is still current then because
    // its own eight seconds run from its showing, not from its offer, which would make it due at
    // 9.
    fixture.executor.advance(1);
    model.offerToast("b", "broke", ToastKind::failure);
    EXPECT_EQ(currentText(model), "let go") << c.name;
    EXPECT_EQ(waitingTexts(model), std::vector<std::string>{"broke"}) << c.name;
    c.end(fixture);
    EXPECT_EQ(currentText(model), "broke") << c.name;
    EXPECT_EQ(fixture.toastPanel->shown.size(), 2U) << c.name;
  }
}

TEST(AppModelToasts, OnlyTheLastThreeFailuresWaitBehindAnUndoableToast) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.offerToast("x", "off the strip", ToastKind::stripOut);
  for (const char* text : {"one", "two", "three", "four"})
    model.offerToast("a", text, ToastKind::failure);
  // The fourth failure pushes out the oldest, "one". What is left is shown first in, first out, so
  // "two" comes next.
  EXPECT_EQ(waitingTexts(model), (std::vector<std::string>{"two", "three", "four"}));
  model.dismissToast();
  EXPECT_EQ(currentText(model), "two");
}

TEST(AppModelToasts, EachToastEndsByItsOwnTimerAfterItsKindsDuration) {
  for (const auto& [kind, duration] : std::vector<std::pair<ToastKind, double>>{
           {ToastKind::failure, 8}, {ToastKind::letGo, 8}, {ToastKind::hint, 3}}) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    // Both offers have the same id, text and kind, so a timer that matched its toast by those
    // would end the second one early. For a failure, the offers come at 0 and 1. The first timer
    // is due at 8 and must leave the toast alone, at 8.999 it still stands, and at 9 it ends.
    model.offerToast("a", "same", kind);
    fixture.executor.advance(1);
    model.offerToast("a", "same", kind);
    const auto second = model.toast();
    fixture.executor.advance(duration - 1);
    EXPECT_EQ(model.toast(), second) << "the first timer leaves the second toast alone";
    fixture.executor.advance(0.999);
    EXPECT_EQ(model.toast(), second);
    fixture.executor.advance(0.001);
    EXPECT_EQ(model.toast(), std::nullopt) << duration << " s after it was presented";
  }
}

TEST(AppModelToasts, UndoOfAToastWithNoStepBackDoesNothing) {
  for (const ToastKind kind : {ToastKind::failure, ToastKind::hint, ToastKind::notice}) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    model.offerToast("a", "text", kind);
    const auto before = model.toast();
    model.undoToast();
    EXPECT_EQ(model.toast(), before) << "not even dismissed";
    EXPECT_EQ(fixture.toastPanel->closed, 0);
  }
  ModelFixture fixture;
  fixture.model().undoToast();
  EXPECT_EQ(fixture.toastPanel->closed, 0) << "no toast at all";
}

TEST(AppModelToasts, HidingTheStripToastsForEightSecondsAndItsUndoShowsTheStripAgain) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.hideStrip();
  EXPECT_TRUE(model.settings().stripHidden());
  ASSERT_TRUE(model.toast());
  EXPECT_EQ(model.toast()->id, "strip");
  EXPECT_EQ(model.toast()->kind, ToastKind::stripHidden);
  EXPECT_EQ(model.toast()->text,
            "줄을 숨겼어요. 메뉴바의 토바브룩이나 설정에서 다시 보이게 할 수 있어요");
  // Still inside the eight seconds, so the undo finds the toast and can turn the setting back.
  fixture.executor.advance(7.9);
  EXPECT_TRUE(model.toast());
  model.undoToast();
  EXPECT_EQ(model.toast(), std::nullopt);
  EXPECT_FALSE(model.settings().stripHidden());

  model.hideStrip();
  // Running out ends only the toast. The strip stays hidden, unlike after the undo.
  fixture.executor.advance(8);
  EXPECT_EQ(model.toast(), std::nullopt);
  EXPECT_TRUE(model.settings().stripHidden());
}

TEST(AppModelToasts, UndoOfALetGoToastMarksTheArrivalOnlyWhenTheStoreBringsItBack) {
  ModelFixture fixture;
  // One entry is hidden and the other is not, so only the first can be brought back. The registry
  // is written before the model is made.
  SessionEntry gone = endedSession("gone", "tidy", fixture.now);
  gone.hidden = true;
  gone.hiddenAt = fixture.now - 50;
  writeRegistry(fixture, {gone, endedSession("shown", "here", fixture.now)});
  AppModel& model = fixture.model();

  model.offerToast("shown", "let go", ToastKind::letGo);
  model.undoToast();
  // The store's answer to the undo is worked off by the executor, so arrivals can only be judged
  // after the drain.
  fixture.executor.drain();
  EXPECT_TRUE(model.arrivals(fixture.now).empty()) << "the store refused";

  model.offerToast("gone", "let go", ToastKind::letGo);
  model.undoToast();
  fixture.executor.drain();
  EXPECT_EQ(model.arrivals(fixture.now), std::set<std::string>{"gone"});
  EXPECT_EQ(model.toast(), std::nullopt) << "no brought-back toast";
}

TEST(AppModelToasts, UndoOfAStripToastTakesTheStepBack) {
  ModelFixture fixture;
  writeRegistry(fixture, {endedSession("s", "tidy", fixture.now)});
  AppModel& model = fixture.model();
  ASSERT_TRUE(model.setStripOut("s", true));
  EXPECT_EQ(model.toast()->kind, ToastKind::stripOut);
  model.undoToast();
  EXPECT_FALSE(model.store().friends.value().front().stripOut);
  EXPECT_EQ(model.toast(), std::nullopt) << "putting back through the undo shows no toast";

  ASSERT_TRUE(model.setStripOut("s", true));
  // The second step's toast takes the place of the first. Undo then reverts only that last step,
  // which leaves the entry off the strip again.
  ASSERT_TRUE(model.setStripOut("s", false));
  EXPECT_EQ(model.toast()->kind, ToastKind::stripIn);
  model.undoToast();
  EXPECT_TRUE(model.store().friends.value().front().stripOut);
}

}  // namespace
