/*
 * Checks a view that shows how far an approval has come, offers to open Codex and can be left by
 * button or key. Each test sets the approvals on a fixture, shows the view in a window and reads
 * its rows, its fade and a counter of finishes. Opening Codex is work queued on the fixture's
 * executor, so a test can look at the view before draining it. The model also counts the guides on
 * show and polls while there are some.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "BusWait.h"
#include "Onboarding/CodexApprovalView.h"
#include "Onboarding/FadingBlock.h"
#include "OnboardingFixture.h"
#include "Prompts/WindowFrame.h"
#include "Style/StandardFade.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"

namespace {

// The fixture is declared first and so destroyed last: the window and its view use the model and
// must go before it.
struct Guiding {
  explicit Guiding(AppTheme theme = AppTheme::dessert, bool codexCommand = false)
      : fixture(theme, true, codexCommand) {}

  // In a window sized by its content, as the small windows and sheets hold it.
  CodexApprovalView& show() {
    // The callback counts into this object, which therefore has to stay where it is while the view
    // lives.
    auto made = std::make_unique<CodexApprovalView>(fixture.model(), [this] { ++done; });
    // Taken before the move below, after which the window owns the view and `made` is null.
    view = made.get();
    window = WindowFrame::host(std::move(made), "Codex", WindowFrame::Sizing::byContent);
    window->show();
    return *view;
  }
  AppModel& model() { return fixture.model(); }

  OnboardingFixture fixture;
  // Counts calls of the view's callback; destroying the window does not add to it.
  int done = 0;
  // Becomes null when the window takes the view down with it.
  QPointer<CodexApprovalView> view;
  std::unique_ptr<QWidget> window;
};

TEST(CodexApprovalView, StandsInItsColumnWithItsButtonsAtTheEdges) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    Guiding guiding(theme);
    guiding.fixture.approvals(2, 5);
    CodexApprovalView& view = guiding.show();
    EXPECT_EQ(view.width(), 460);
    EXPECT_EQ(guiding.window->size(), view.size());
    EXPECT_EQ(placeIn(*view.title(), view).topLeft(), QPoint(20, 20));
    EXPECT_EQ(placeIn(*view.openButton(), view).left(), 20);
    // QRect's right() is the last pixel inside, one less than the edge, hence the extra 1: 460 -
    // 20 - 1 = 439.
    EXPECT_EQ(placeIn(*view.doneButton(), view).right(), 460 - 20 - 1);
    EXPECT_LT(placeIn(*view.laterButton(), view).right(), placeIn(*view.doneButton(), view).left());
    EXPECT_EQ(placeIn(*view.terminalHint()->label(), view).left(), 20 + 14);
    EXPECT_EQ(placeIn(*view.count()->label(), view).left(), 20 + 26);
    EXPECT_EQ(view.height(), view.sizeHint().height());
    // The bottom margin is 20 like the others, with the 1 for QRect's last pixel and 2 pixels of
    // slack.
    EXPECT_GE(placeIn(*view.doneButton(), view).bottom(), view.height() - 20 - 1 - 2);

    const std::string name = theme == AppTheme::dessert ? "dessert" : "serious";
    const QImage waiting = renderOverWhite(view, 2);
    EXPECT_TRUE(keepWidgetPicture(waiting, "codex-approval-waiting-" + name));
    EXPECT_TRUE(closeTo(pointColour(waiting, 5, 5), Qt::white)) << "nothing in the padding";
    EXPECT_EQ(view.terminalHint()->label()->palette().color(QPalette::WindowText),
              OnboardingLook::colour(OnboardingLook::Role::secondary, theme));

    guiding.fixture.approvals(5, 5);
    // Reaching full approval starts a cross-fade, and a picture taken before its end would mix the
    // old rows with the new.
    EXPECT_TRUE(waitFor([&] { return !view.statusBlock()->fading(); }));
    const QImage approved = renderOverWhite(view, 2);
    EXPECT_TRUE(keepWidgetPicture(approved, "codex-approval-approved-" + name));
    EXPECT_TRUE(closeTo(symbolColourAt(approved, *view.status(), view, {3, 10}),
                        OnboardingLook::colour(OnboardingLook::Role::ink, theme)))
        << "the approved mark in the ink";
    // A light grey value here means that the white behind the view shows through the mark.
    EXPECT_GT(qGray(symbolColourAt(approved, *view.status(), view, {11.5, 10.15}).rgb()), 200)
        << "its check cut out";
  }
}

// Each row of the table is a state of the approval with the texts it should give. An absent count
// or request means that its line is hidden, not that it is empty.
TEST(CodexApprovalView, TheStatusBlockSaysHowFarTheApprovalHasCome) {
  struct Case {
    // No value means that the number is not known, which differs from a known 0 in the request's
    // wording.
    std::optional<int> approved;
    int total;
    bool installed;
    std::string status;
    std::optional<std::string> count;
    std::optional<std::string> request;
  };
  // A count of 0 is not shown, the same as an unknown one, while an unknown total just drops the
  // number from the request.
  const std::vector<Case> cases = {
      {2, 5, true, "허락을 기다리고 있어요", "5개 중 2개를 허락했어요",
       "5개 항목을 모두 허락해 주세요."},
      {0, 5, true, "허락을 기다리고 있어요", std::nullopt, "5개 항목을 모두 허락해 주세요."},
      {std::nullopt, 0, true, "허락을 기다리고 있어요", std::nullopt, "항목을 모두 허락해 주세요."},
      {5, 5, true, "허락했어요", std::nullopt, std::nullopt},
      {std::nullopt, 0, false, "허락을 기다리고 있어요", std::nullopt,
       "항목을 모두 허락해 주세요."},
  };
  for (const Case& c : cases) {
    Guiding guiding;
    // Otherwise the fixture keeps its initial state, which must read as waiting.
    if (c.installed) guiding.fixture.approvals(c.approved, c.total);
    CodexApprovalView& view = guiding.show();
    EXPECT_EQ(shown(view.status()), c.status);
    // A request is expected exactly while approval is outstanding, so its presence also decides
    // the symbol here and the Return button below.
    EXPECT_EQ(view.status()->symbolName(), c.request ? "hourglass" : "checkmark.circle.fill");
    EXPECT_EQ(view.count()->isVisible(), c.count.has_value()) << c.status;
    if (c.count) {
      EXPECT_EQ(shown(view.count()), *c.count);
    }
    EXPECT_EQ(view.request()->isVisible(), c.request.has_value()) << c.status;
    if (c.request) {
      EXPECT_EQ(shown(view.request()), *c.request);
    }
    EXPECT_EQ(view.returnButton(), c.request ? nullptr : view.doneButton());
  }
}

TEST(CodexApprovalView, ReturnFinishesOnlyOnceApprovedAndEscapeAlwaysLeaves) {
  Guiding guiding;
  guiding.fixture.approvals(2, 5);
  CodexApprovalView& view = guiding.show();
  // While the approval is outstanding no button answers Return, so the key must not finish the
  // guide.
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(guiding.done, 0);
  guiding.fixture.approvals(5, 5);
  EXPECT_TRUE(view.doneButton()->isDefault());
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(guiding.done, 1);
  // The test's callback counts but does not close the window, so the same view can be left again
  // and again: Return 1, Escape 2, then the two buttons make 4.
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_EQ(guiding.done, 2);
  view.doneButton()->click();
  view.laterButton()->click();
  EXPECT_EQ(guiding.done, 4);
}

// A changed number replaces the text in place; the fade is kept for the change from waiting to
// approved.
TEST(CodexApprovalView, OnlyAFlipOfTheApprovalCrossFadesTheBlock) {
  Guiding guiding;
  guiding.fixture.approvals(2, 5);
  CodexApprovalView& view = guiding.show();
  guiding.fixture.approvals(3, 5);
  EXPECT_FALSE(view.statusBlock()->fading()) << "a new count only";
  EXPECT_EQ(shown(view.count()), "5개 중 3개를 허락했어요");

  guiding.fixture.approvals(5, 5);
  EXPECT_TRUE(view.statusBlock()->fading());
  // Read before any events run, so the fade has begun but not yet moved.
  EXPECT_DOUBLE_EQ(view.statusBlock()->progress(), 0);
  EXPECT_EQ(shown(view.status()), "허락했어요") << "the new rows come in under the old";
  QTest::qWait(StandardFade::durationMilliseconds / 2);
  const double halfway = view.statusBlock()->progress();
  // The bounds are wide because the wait can overrun; they show that the fade is under way, not
  // its exact curve.
  EXPECT_GT(halfway, 0.05);
  EXPECT_LT(halfway, 0.95);
  EXPECT_TRUE(waitFor([&] { return !view.statusBlock()->fading(); }));
  EXPECT_DOUBLE_EQ(view.statusBlock()->progress(), 1);
}

TEST(CodexApprovalView, OpeningCodexTwiceQuicklyMakesOneAttemptAndItsFailureShows) {
  Guiding guiding;
  // This folder is never made by the test, so the search for Codex there fails.
  guiding.fixture.hooks.base.loginPATH = (guiding.fixture.hooks.base.dir.path() / "none").string();
  CodexApprovalView& view = guiding.show();
  ManualExecutor& executor = guiding.fixture.executor();
  // Runs what showing the view may have queued, so that the count taken next changes through the
  // clicks alone.
  executor.drain();
  const std::size_t before = executor.pendingBackground();
  // The double click and the click after it all come before the executor runs. The first one
  // disables the button, so a single job is queued.
  QTest::mouseDClick(view.openButton(), Qt::LeftButton);
  view.openButton()->click();
  EXPECT_EQ(executor.pendingBackground(), before + 1);
  EXPECT_TRUE(view.opening());
  EXPECT_FALSE(view.openButton()->isEnabled());
  // Runs the queued attempt and brings its answer back, which enables the button again.
  executor.drain();
  EXPECT_FALSE(view.opening());
  EXPECT_TRUE(view.openButton()->isEnabled());
  EXPECT_EQ(view.openError(), "Codex를 찾지 못했어요");
  EXPECT_TRUE(view.error()->isVisible());
  EXPECT_EQ(shown(view.error()), "Codex를 찾지 못했어요");
  EXPECT_EQ(view.error()->symbolName(), "exclamationmark.triangle.fill");
}

TEST(CodexApprovalView, ASuccessfulOpenClearsTheLastError) {
  Guiding guiding(AppTheme::dessert, true);
  // Kept so that the search path can be pointed back here after the first try has failed.
  const auto bin = guiding.fixture.bin();
  CodexApprovalView& view = guiding.show();
  const auto missing = guiding.fixture.hooks.base.dir.path() / "none";
  guiding.fixture.hooks.base.loginPATH = missing.string();
  view.openButton()->click();
  guiding.fixture.executor().drain();
  ASSERT_EQ(view.openError(), "Codex를 찾지 못했어요");
  guiding.fixture.hooks.base.loginPATH = bin.string();
  view.openButton()->click();
  guiding.fixture.executor().drain();
  // A success may need turns of the event loop after the executor is drained, unlike the failure
  // above, which is read at once.
  EXPECT_TRUE(waitFor([&] { return !view.opening(); }));
  EXPECT_EQ(view.openError(), std::nullopt);
  EXPECT_FALSE(view.error()->isVisible());
}

TEST(CodexApprovalView, AnAnswerAfterTheGuideHasGoneLandsNowhere) {
  Guiding guiding;
  guiding.fixture.hooks.base.loginPATH = (guiding.fixture.hooks.base.dir.path() / "none").string();
  guiding.show().openButton()->click();
  // The attempt is still queued when its view is destroyed, so the answer that the drain delivers
  // must not touch the view.
  guiding.window.reset();
  EXPECT_EQ(guiding.model().codexTrustWatchers(), 0);
  guiding.fixture.executor().drain();
  EXPECT_EQ(guiding.done, 0);
}

// The model counts watchers, one for each guide on show, and polls while the count is above 0.
// Hiding, showing and destroying a guide must therefore balance exactly.
TEST(CodexApprovalView, TwoGuidesKeepOnePollerUntilBothHaveGone) {
  Guiding guiding;
  guiding.fixture.approvals(0, 5);
  AppModel& model = guiding.model();
  guiding.show();
  QWidget& first = *guiding.window;
  EXPECT_EQ(model.codexTrustWatchers(), 1);
  auto second = std::make_unique<CodexApprovalView>(model, [] {});
  EXPECT_EQ(model.codexTrustWatchers(), 1) << "not counted before it shows";
  second->show();
  EXPECT_EQ(model.codexTrustWatchers(), 2);
  EXPECT_TRUE(model.codexTrustPolling());
  first.hide();
  // Hiding a hidden window must not count down again: the count would fall to 0 and end the
  // polling that the second guide still needs.
  first.hide();
  EXPECT_EQ(model.codexTrustWatchers(), 1);
  first.show();
  EXPECT_EQ(model.codexTrustWatchers(), 2);
  // Destroying a guide that is on show gives its count back as hiding does. `first` refers to this
  // window and must not be used from here on.
  guiding.window.reset();
  EXPECT_EQ(model.codexTrustWatchers(), 1);
  EXPECT_TRUE(model.codexTrustPolling());
  second.reset();
  EXPECT_EQ(model.codexTrustWatchers(), 0);
  EXPECT_FALSE(model.codexTrustPolling());
}

TEST(CodexApprovalView, AnotherLookRestylesItAtOnce) {
  Guiding guiding;
  CodexApprovalView& view = guiding.show();
  // No events are run before the checks, so the view has to restyle itself within this call.
  guiding.model().settings().setTheme(AppTheme::serious);
  EXPECT_EQ(view.title()->label()->font(),
            themeFont(AppTheme::serious, 17, ArtFonts::Weight::heavy));
  EXPECT_EQ(view.title()->label()->palette().color(QPalette::WindowText), QColor(0x1F, 0x23, 0x28));
  guiding.model().settings().setTheme(AppTheme::dessert);
  EXPECT_EQ(view.title()->label()->palette().color(QPalette::WindowText), Theme::ink());
}

}  // namespace
