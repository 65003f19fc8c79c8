/*
 * Raises and lowers the consent flags in SettingsState and checks that the matching sheet appears
 * over the settings window and goes again. The flag and the sheet have to agree in both
 * directions: a sheet closed by any route clears its flag, and clearing the flag closes the sheet.
 * A closed sheet is deleted through a posted event, so tests run those events before they check
 * that it is gone.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "HooksFixture.h"
#include "Onboarding/CodexApprovalView.h"
#include "Onboarding/HookConsentView.h"
#include "SettingsWindow/ConnectionsPane.h"
#include "SettingsWindow/ConsentSheets.h"
#include "SettingsWindow/SettingsState.h"
#include "SettingsWindowFixture.h"

namespace {

namespace fs = std::filesystem;

// The settings window over a hooks fixture, on the connections pane.
struct SheetsFixture {
  // The window is asked for at once, because the sheets are shown over it and need it as their
  // parent.
  SheetsFixture() : settings(hooks.base) {
    hooks.model().setSettingsPane(SettingsPane::connections);
    settings.window();
  }
  SettingsState& state() { return settings.view().state(); }
  QDialog* sheet(HookSide side) { return settings.view().sheets().sheet(side); }
  // Dereferences the sheet without a check, so call it only while that side's sheet is open.
  HookConsentView& content(HookSide side) { return *sheet(side)->findChild<HookConsentView*>(); }

  // `settings` is built on `hooks.base`, so `hooks` must stay declared first.
  HooksFixture hooks;
  SettingsWindowFixture settings;
};

// deleteLater() only posts an event. Sending those events here deletes closed sheets now, without
// waiting for an event loop.
void deleteClosed() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(ConsentSheets, EachFlagShowsItsSheetOverTheSettingsWindow) {
  for (const HookSide side : {HookSide::claude, HookSide::codex}) {
    SheetsFixture fixture;
    EXPECT_EQ(fixture.sheet(side), nullptr);
    if (side == HookSide::claude)
      fixture.state().setShowConsent(true);
    else
      fixture.state().setShowCodexConsent(true);
    QDialog* sheet = fixture.sheet(side);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->parentWidget(), &fixture.settings.window());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(fixture.content(side).target(), side);
    // The sheet adds no margin of its own around the content.
    EXPECT_EQ(sheet->size(), fixture.content(side).size());
    const QPoint centre = fixture.settings.window().frameGeometry().center();
    // Halving odd sizes can shift a centre by a pixel in each direction, hence the allowance of 2.
    EXPECT_LE((sheet->frameGeometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(fixture.sheet(side == HookSide::claude ? HookSide::codex : HookSide::claude),
              nullptr);
  }
}

// Each way gets its own fixture, since every one of them ends with the sheet deleted. None of them
// may install anything.
TEST(ConsentSheets, LaterTheWindowManagerAndTheFlagEachCloseTheSheetAndClearTheFlag) {
  enum class Way { later, escape, windowManager, flag };
  for (const Way way : {Way::later, Way::escape, Way::windowManager, Way::flag}) {
    SheetsFixture fixture;
    fixture.state().setShowConsent(true);
    // A QPointer turns null when its object is deleted, so it can be checked after the sheet is
    // gone.
    const QPointer<QDialog> sheet = fixture.sheet(HookSide::claude);
    HookConsentView& content = fixture.content(HookSide::claude);
    switch (way) {
      case Way::later:
        content.laterButton()->click();
        break;
      case Way::escape:
        // The key goes to the add button, so this also shows that a focused button does not keep
        // Escape from the sheet.
        QTest::keyClick(content.addButton(), Qt::Key_Escape);
        break;
      case Way::windowManager:
        sheet->close();
        break;
      case Way::flag:
        fixture.state().setShowConsent(false);
        break;
    }
    EXPECT_FALSE(fixture.state().showConsent());
    deleteClosed();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_FALSE(fs::exists(fixture.hooks.claudeSettings())) << "nothing installed";
  }
}

// Once the hooks are in, Escape no longer dismisses the sheet, so its result stays until the close
// button is pressed.
TEST(ConsentSheets, AfterAnInstallOnlyCloseAnswersAndTheFlagCanBeRaisedAgain) {
  SheetsFixture fixture;
  fixture.state().setShowConsent(true);
  HookConsentView& content = fixture.content(HookSide::claude);
  QTest::keyClick(content.addButton(), Qt::Key_Return);
  ASSERT_TRUE(content.installed());
  QTest::keyClick(content.closeButton(), Qt::Key_Escape);
  EXPECT_TRUE(fixture.state().showConsent()) << "Escape has no later button to press";
  EXPECT_TRUE(fixture.sheet(HookSide::claude)->isVisible());
  QTest::keyClick(content.closeButton(), Qt::Key_Return);
  EXPECT_FALSE(fixture.state().showConsent());
  deleteClosed();
  EXPECT_EQ(fixture.sheet(HookSide::claude), nullptr);
  // Raising the flag again must build new content. A reused sheet would still report the finished
  // installation.
  fixture.state().setShowConsent(true);
  ASSERT_TRUE(fixture.sheet(HookSide::claude));
  EXPECT_FALSE(fixture.content(HookSide::claude).installed()) << "a fresh sheet";
}

TEST(ConsentSheets, ClosingTheCodexGuideWhileCodexOpensLeavesTheAnswerNowhere) {
  SheetsFixture fixture;
  fixture.hooks.base.loginPATH = (fixture.hooks.base.dir.path() / "none").string();
  AppModel& model = fixture.hooks.model();
  fixture.state().setShowCodexConsent(true);
  fixture.content(HookSide::codex).addButton()->click();
  CodexApprovalView* guide = fixture.content(HookSide::codex).guide();
  ASSERT_TRUE(guide);
  // At least 1, not exactly 1: the connections pane behind the sheet can hold a watch of its own
  // besides the guide's.
  EXPECT_GE(model.codexTrustWatchers(), 1);
  ManualExecutor& executor = fixture.hooks.base.executor;
  // Clears earlier work, so the one task added below can only come from the guide's button.
  executor.drain();
  const std::size_t before = executor.pendingBackground();
  guide->openButton()->click();
  ASSERT_EQ(executor.pendingBackground(), before + 1) << "Codex is being looked for";
  fixture.sheet(HookSide::codex)->close();
  deleteClosed();
  EXPECT_EQ(fixture.sheet(HookSide::codex), nullptr);
  EXPECT_FALSE(fixture.state().showCodexConsent());
  // The search finishes after the guide has been deleted, so its answer must neither reach the
  // deleted view nor turn up in the pane's message.
  executor.drain();
  EXPECT_EQ(fixture.state().codexMessage(), std::nullopt) << "the guide's answer is its own";
}

}  // namespace
