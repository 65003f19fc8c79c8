/*
 * Checks a small window that asks whether to show Codex sessions and to install the hooks for
 * them. A test opens it through Prompts, works its checkbox, buttons and keys, and reads the
 * outcome from the settings, the store and the hooks file. A failed installation leaves the
 * question up with a message; a successful one swaps it for the approval guide in the same window.
 * Leaving by Escape or by the guide's later button closes that window.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "Onboarding/CodexApprovalView.h"
#include "Onboarding/CodexAskPrompt.h"
#include "Onboarding/CodexAskView.h"
#include "OnboardingFixture.h"
#include "Prompts/SmallWindow.h"
#include "SmallWindowsClosed.h"
#include "Style/ThemeFont.h"

namespace {

namespace fs = std::filesystem;

// Opens the question on a model of its own and follows the window until it is deleted.
struct Asking {
  explicit Asking(AppTheme theme = AppTheme::dessert, bool codexFolder = true)
      : fixture(theme, codexFolder) {}

  CodexAskView& open() {
    // The window is not handed back by this call, so it is picked up as the last one in the list
    // of open prompts.
    Prompts::showCodexAsk(fixture.model());
    window = Prompts::open().back().window;
    return *window->findChild<CodexAskView*>();
  }
  // Not a mere question: it first carries out pending deferred deletions, since a closed window is
  // deleted a little later. The QPointer turns null at that moment.
  bool closed() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
  }
  fs::path hooksFile() const { return fixture.hooks.codexDir() / "hooks.json"; }

  OnboardingFixture fixture;
  QPointer<QWidget> window;
  // Declared last and so destroyed first, while the fixture's model, which an open window uses,
  // still exists.
  SmallWindowsClosed cleanup;
};

TEST(CodexAskView, AsksInASmallWindowOfItsOwnWithItsButtonsAtTheTrailingEdge) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    Asking asking(theme);
    CodexAskView& view = asking.open();
    EXPECT_EQ(asking.window->windowTitle().toStdString(), "Codex 훅");
    EXPECT_EQ(asking.window->size(), view.size());
    EXPECT_EQ(view.width(), 460);
    EXPECT_EQ(placeIn(*view.title(), view).topLeft(), QPoint(20, 20));
    EXPECT_EQ(placeIn(*view.installButton(), view).right(), 460 - 20 - 1);
    EXPECT_LT(placeIn(*view.laterButton(), view).right(),
              placeIn(*view.installButton(), view).left());
    EXPECT_EQ(shown(view.title()), "Codex도 볼까요?");
    EXPECT_EQ(view.showCodex()->text().toStdString(), "Codex 세션 보이기");
    EXPECT_TRUE(view.showCodex()->isChecked());
    EXPECT_EQ(view.showCodex()->font(), themeFont(theme, 13, ArtFonts::Weight::medium));
    EXPECT_TRUE(view.fileCaption()->isVisible());
    EXPECT_EQ(shown(view.installButton()), "훅 넣기…");
    EXPECT_TRUE(view.installButton()->isEnabled());

    const QImage picture = renderOverWhite(view, 2);
    const std::string name = theme == AppTheme::dessert ? "dessert" : "serious";
    EXPECT_TRUE(keepWidgetPicture(picture, "codex-ask-" + name));
    EXPECT_TRUE(closeTo(pointColour(picture, 10, 10), Qt::white)) << "nothing in the padding";
    EXPECT_EQ(view.fileCaption()->label()->palette().color(QPalette::WindowText),
              OnboardingLook::colour(OnboardingLook::Role::secondary, theme));
  }
}

TEST(CodexAskView, UntickingHidesCodexAtOnceAndLeavesOnlyEscape) {
  Asking asking;
  CodexAskView& view = asking.open();
  AppModel& model = asking.fixture.model();
  view.showCodex()->click();
  EXPECT_FALSE(model.settings().showCodexSessions());
  // The store must follow the setting within the click, with no events run in between.
  EXPECT_FALSE(model.store().visibility.value().showCodexSessions) << "hidden at once";
  EXPECT_FALSE(view.installButton()->isEnabled());
  // The key goes to the checkbox, as if it had the focus; with the install button disabled it must
  // neither install nor close.
  QTest::keyClick(view.showCodex(), Qt::Key_Return);
  EXPECT_FALSE(model.settings().codexHookInstalled());
  EXPECT_FALSE(asking.closed());

  // Ticked again, so that installing is possible when Escape comes and the absent file shows that
  // Escape did not do it.
  view.showCodex()->click();
  EXPECT_TRUE(model.store().visibility.value().showCodexSessions);
  EXPECT_TRUE(view.installButton()->isEnabled());

  QTest::keyClick(view.showCodex(), Qt::Key_Escape);
  EXPECT_TRUE(asking.closed());
  EXPECT_FALSE(fs::exists(asking.hooksFile())) << "no hooks added";
}

TEST(CodexAskView, CodexLeftHiddenByTheWelcomeStartsUnticked) {
  Asking asking;
  // Set before the window opens, since the checkbox has to take its first state from the setting.
  asking.fixture.model().settings().setShowCodexSessions(false);
  CodexAskView& view = asking.open();
  EXPECT_FALSE(view.showCodex()->isChecked());
  EXPECT_FALSE(view.installButton()->isEnabled());
}

TEST(CodexAskView, TheCaptionGoesWithTheCodexFolder) {
  Asking asking;
  CodexAskView& view = asking.open();
  // The folder goes before the status changes, so the disk and the store agree by the time the
  // view reacts.
  fs::remove_all(asking.fixture.hooks.codexDir());
  asking.fixture.model().store().codexSource.set(CodexSourceStatus::missing);
  EXPECT_FALSE(view.fileCaption()->isVisible());
  EXPECT_FALSE(view.installButton()->isEnabled());
}

TEST(CodexAskView, AFailureIsSaidAndReplacedAndASuccessTurnsItIntoTheGuide) {
  Asking asking;
  CodexAskView& view = asking.open();
  const int plainHeight = asking.window->height();
  // Valid JSON, but an array where an object is needed, which is what the end of the message says.
  writeFile(asking.hooksFile(), "[]");
  view.installButton()->click();
  EXPECT_EQ(view.error(),
            "~/.codex/hooks.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 주세요. (top level is "
            "not an object)");
  EXPECT_TRUE(view.errorLine()->isVisible());
  EXPECT_EQ(shown(view.errorLine()), *view.error());
  // A resize that follows from new content is posted, not immediate, so it has to be delivered
  // before the height is read.
  QApplication::sendPostedEvents();
  EXPECT_GT(asking.window->height(), plainHeight) << "the window grows with the message";
  EXPECT_TRUE(keepWidgetPicture(renderOverWhite(view, 2), "codex-ask-failed"));

  // Not complete JSON, so the failure is of another kind and its message lacks the words about the
  // top level.
  writeFile(asking.hooksFile(), "{");
  QTest::keyClick(view.installButton(), Qt::Key_Return);
  ASSERT_TRUE(view.error());
  EXPECT_EQ(view.error()->find("top level"), std::string::npos) << "the second message replaces";
  EXPECT_EQ(shown(view.errorLine()), *view.error());
  EXPECT_FALSE(view.approving());

  // With no file in the way the same button now succeeds, and the old error has to be cleared.
  fs::remove(asking.hooksFile());
  view.installButton()->click();
  EXPECT_EQ(view.error(), std::nullopt);
  ASSERT_TRUE(view.approving());
  EXPECT_TRUE(asking.fixture.model().settings().codexHookInstalled());
  EXPECT_FALSE(view.ask()->isVisible());
  EXPECT_TRUE(view.guide()->isVisible());
  QApplication::sendPostedEvents();
  EXPECT_EQ(asking.window->size(), view.guide()->size()) << "the window takes the guide's size";
  // The guide counts as a watcher once it is visible, and the close below must give that count
  // back.
  EXPECT_EQ(asking.fixture.model().codexTrustWatchers(), 1);
  // The guide's own button has to close the window that asked the question, not just hide the
  // guide.
  view.guide()->laterButton()->click();
  EXPECT_TRUE(asking.closed());
  EXPECT_EQ(asking.fixture.model().codexTrustWatchers(), 0);
}

TEST(CodexAskView, AnotherLookRedrawsTheQuestion) {
  Asking asking;
  CodexAskView& view = asking.open();
  // The window is already open, so the fonts and colours below must change in place.
  asking.fixture.model().settings().setTheme(AppTheme::serious);
  EXPECT_EQ(view.title()->label()->font(),
            themeFont(AppTheme::serious, 17, ArtFonts::Weight::heavy));
  EXPECT_EQ(view.showCodex()->font(), themeFont(AppTheme::serious, 13, ArtFonts::Weight::medium));
  EXPECT_EQ(view.showCodex()->palette().color(QPalette::WindowText), QColor(0x1F, 0x23, 0x28));
  EXPECT_EQ(view.fileCaption()->label()->palette().color(QPalette::WindowText),
            QColor(0x57, 0x60, 0x6A));
}

}  // namespace
