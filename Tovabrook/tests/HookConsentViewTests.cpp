/*
 * Drives the sheet that asks before hooks are added, for Claude and for Codex, against settings
 * files in a temporary home. Showing the view reads the file and previews which events would be
 * added and which are present; the add button then installs, and the view reports success, shows
 * an error that can be retried, or for Codex turns into the approval guide. Tests change the file
 * before show() to make the preview fail and after it to make the install fail. The done counter
 * tells whether the sheet asked to be closed, and the pictures are sampled for the colours of the
 * current look.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "Onboarding/CodexApprovalView.h"
#include "Onboarding/EventList.h"
#include "Onboarding/HookConsentView.h"
#include "OnboardingFixture.h"
#include "Prompts/WindowFrame.h"
#include "Style/ThemeFont.h"
#include "Update/UpdateCheck.h"

namespace {

namespace fs = std::filesystem;

// Members are destroyed in reverse order, so the window and the view inside it go before the
// fixture whose model they use. The done callback captures this struct, so it must not be moved or
// copied while a view is shown.
struct Consenting {
  explicit Consenting(AppTheme theme = AppTheme::dessert) : fixture(theme) {}

  // In a window sized by its content, as the settings window's sheet holds it.
  HookConsentView& show(HookSide target) {
    auto made = std::make_unique<HookConsentView>(fixture.model(), target, [this] { ++done; });
    // The pointer is taken before ownership moves to the host window. Being a QPointer, it turns
    // null once the window has deleted the view.
    view = made.get();
    window = WindowFrame::host(std::move(made), "sheet", WindowFrame::Sizing::byContent);
    window->show();
    // Delivers the posted layout requests now, so that places and sizes read right after show()
    // are final.
    QApplication::sendPostedEvents();
    return *view;
  }
  fs::path claudeSettings() const { return fixture.hooks.claudeSettings(); }
  AppModel& model() { return fixture.model(); }

  OnboardingFixture fixture;
  int done = 0;
  QPointer<HookConsentView> view;
  std::unique_ptr<QWidget> window;
};

std::vector<std::string> rows(const EventList* list) {
  // A view without the list passes null, which gives an empty result rather than a crash.
  std::vector<std::string> names;
  if (list)
    for (const OnboardingText* row : list->rows()) names.push_back(shown(row));
  return names;
}

TEST(HookConsentView, ShowsWhatWouldChangeInItsColumnWithTheRealSupportFolder) {
  struct Case {
    AppTheme theme;
    HookSide target;
    std::string name;
  };
  for (const Case& c : {Case{AppTheme::dessert, HookSide::claude, "claude-dessert"},
                        Case{AppTheme::serious, HookSide::claude, "claude-serious"},
                        Case{AppTheme::dessert, HookSide::codex, "codex-dessert"},
                        Case{AppTheme::serious, HookSide::codex, "codex-serious"}}) {
    Consenting consenting(c.theme);
    HookConsentView& view = consenting.show(c.target);
    const bool claude = c.target == HookSide::claude;
    EXPECT_EQ(view.width(), 460);
    EXPECT_EQ(consenting.window->size(), view.size());
    EXPECT_EQ(placeIn(*view.title(), view).topLeft(), QPoint(20, 20));
    EXPECT_EQ(shown(view.title()), claude ? "훅을 추가할까요?" : "Codex 훅");
    // QRect's right() is the last column inside the rectangle, so a margin of 20 in a width of 460
    // ends at 439.
    EXPECT_EQ(placeIn(*view.addButton(), view).right(), 460 - 20 - 1);
    EXPECT_LT(placeIn(*view.laterButton(), view).right(), placeIn(*view.addButton(), view).left());
    EXPECT_FALSE(view.closeButton()->isVisible());
    EXPECT_TRUE(view.addButton()->isEnabled());
    const std::string backup = claude
                                   ? "~/.local/share/Tovabrook/settings.json.backup에 백업해요."
                                   : "~/.local/share/Tovabrook/codex-hooks.json.backup에 백업해요.";
    EXPECT_NE(shown(view.whatChanges()).find(backup), std::string::npos) << c.name;
    EXPECT_NE(
        shown(view.whatIsWritten()).find("~/.local/share/Tovabrook/hook-events.jsonl에 적어요"),
        std::string::npos)
        << c.name;
    ASSERT_TRUE(view.addedList());
    // Nothing is installed in a fresh home, so every event of the target is to be added and there
    // is no list of present ones.
    EXPECT_EQ(view.presentList(), nullptr);
    const std::vector<std::string> events = rows(view.addedList());
    EXPECT_EQ(events, claude ? consenting.model().hooks().target().events
                             : consenting.model().codexHooks().target().events);
    // The notice needs both the Claude side and a known update host, so the expectation follows
    // the build's own setting.
    EXPECT_EQ(view.notice() != nullptr, claude && UpdateCheck::hostName().has_value());

    const QImage picture = renderOverWhite(view, 2);
    EXPECT_TRUE(keepWidgetPicture(picture, "hook-consent-" + c.name));
    const QRect box = placeIn(*view.addedList(), view);
    // Taken 4 below the top edge, past the border and into the fill; the border itself is read on
    // the top row below.
    EXPECT_TRUE(closeTo(pointColour(picture, box.center().x(), box.top() + 4),
                        OnboardingLook::boxFill(c.theme)))
        << "the box's ground";
    const QColor border = OnboardingLook::boxBorder(c.theme);
    // The border colour is translucent and the picture lies over white, so the expected colour is
    // blended by hand: a black channel at alpha 0.5 gives 0 + 255 * 0.5 = 127.
    const double alpha = border.alphaF();
    const QColor overWhite(static_cast<int>(border.red() * alpha + 255 * (1 - alpha)),
                           static_cast<int>(border.green() * alpha + 255 * (1 - alpha)),
                           static_cast<int>(border.blue() * alpha + 255 * (1 - alpha)));
    EXPECT_TRUE(closeTo(pointColour(picture, box.center().x(), box.top()), overWhite, 12))
        << "its border";
    const OnboardingText& row = *view.addedList()->rows().front();
    EXPECT_TRUE(closeTo(symbolColourAt(picture, row, view, {3, 10}),
                        OnboardingLook::colour(OnboardingLook::Role::accent, c.theme)))
        << "the added hooks' mark in the accent";
    EXPECT_EQ(row.label()->font().family().toStdString(), ArtFonts::monospacedFamily);
    EXPECT_EQ(row.label()->textFormat(), Qt::PlainText);
  }
}

TEST(HookConsentView, NamesTheSupportFolderWhereverItIs) {
  HooksFixture moved;
  // The folder is moved before model() is first called here. Both texts must then follow it, with
  // the home part still shortened to ~.
  moved.base.support = moved.base.home() / "elsewhere/Tovabrook";
  HookConsentView view(moved.model(), HookSide::claude, [] {});
  EXPECT_NE(shown(view.whatChanges()).find("~/elsewhere/Tovabrook/settings.json.backup"),
            std::string::npos);
  EXPECT_NE(shown(view.whatIsWritten()).find("~/elsewhere/Tovabrook/hook-events.jsonl"),
            std::string::npos);
}

TEST(HookConsentView, AnUnreadableSettingsFileIsSaidAndLeftAlone) {
  Consenting consenting;
  // An empty array is valid JSON, but settings must be an object, so the preview itself fails and
  // there is no change to offer.
  writeFile(consenting.claudeSettings(), "[]");
  HookConsentView& view = consenting.show(HookSide::claude);
  EXPECT_EQ(view.error(),
            "~/.claude/settings.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 주세요. (top level "
            "is not an object)");
  EXPECT_TRUE(view.errorLine()->isVisible());
  EXPECT_FALSE(view.change());
  EXPECT_FALSE(view.addButton()->isEnabled());
  // Return on the later button does nothing, neither writing nor closing; Escape on the same
  // button closes, so done goes from 0 to 1 only there.
  QTest::keyClick(view.laterButton(), Qt::Key_Return);
  EXPECT_EQ(readFile(consenting.claudeSettings()), "[]");
  EXPECT_EQ(consenting.done, 0);
  EXPECT_TRUE(keepWidgetPicture(renderOverWhite(view, 2), "hook-consent-unreadable"));
  QTest::keyClick(view.laterButton(), Qt::Key_Escape);
  EXPECT_EQ(consenting.done, 1);
}

TEST(HookConsentView, HooksAllInPlaceShowOnlyWhatIsThere) {
  Consenting consenting;
  // Installing before the view is shown makes its preview find every hook present. The add button
  // stays enabled all the same.
  ASSERT_EQ(consenting.model().hooks().install(), std::nullopt);
  HookConsentView& view = consenting.show(HookSide::claude);
  EXPECT_EQ(view.addedList(), nullptr);
  ASSERT_TRUE(view.presentList());
  EXPECT_EQ(rows(view.presentList()), consenting.model().hooks().target().events);
  EXPECT_TRUE(view.addButton()->isEnabled());
  const QImage picture = renderOverWhite(view, 2);
  EXPECT_TRUE(keepWidgetPicture(picture, "hook-consent-all-present"));
  EXPECT_TRUE(closeTo(symbolColourAt(picture, *view.presentList()->rows().front(), view, {3, 10}),
                      QColor(127, 127, 127), 8))
      << "black at half over the box";
}

TEST(HookConsentView, AFailedInstallThenASuccessfulOneClearsTheErrorAndOffersOnlyClose) {
  Consenting consenting;
  HookConsentView& view = consenting.show(HookSide::claude);
  // Kept from before the install, to be compared with the list after it.
  const std::vector<std::string> previewed = rows(view.addedList());
  // The file is spoiled only after the preview was read, so it is the install that fails. Unlike a
  // failed preview, this leaves the add button enabled.
  writeFile(consenting.claudeSettings(), "[]");
  view.addButton()->click();
  ASSERT_TRUE(view.error());
  EXPECT_TRUE(view.errorLine()->isVisible());
  EXPECT_FALSE(view.installed());
  EXPECT_TRUE(view.addButton()->isEnabled()) << "a retry";

  // With the bad file gone the same button succeeds, which must also clear the earlier error.
  fs::remove(consenting.claudeSettings());
  QTest::keyClick(view.addButton(), Qt::Key_Return);
  EXPECT_EQ(view.error(), std::nullopt);
  EXPECT_FALSE(view.errorLine()->isVisible());
  EXPECT_TRUE(view.installed());
  EXPECT_TRUE(consenting.model().hookInstalled());
  EXPECT_TRUE(view.installedLine()->isVisible());
  EXPECT_EQ(view.installedLine()->symbolName(), "checkmark.seal.fill");
  EXPECT_EQ(view.installedLine()->label()->font(),
            themeFont(AppTheme::dessert, 12.5, ArtFonts::Weight::bold));
  EXPECT_FALSE(view.laterButton()->isVisible());
  EXPECT_FALSE(view.addButton()->isVisible());
  EXPECT_TRUE(view.closeButton()->isVisible());

  // A second show must not read the file again: the hooks are in place by now, so a fresh preview
  // would have nothing left to add.
  consenting.window->hide();
  consenting.window->show();
  EXPECT_EQ(rows(view.addedList()), previewed) << "the preview is not read again";
  EXPECT_TRUE(keepWidgetPicture(renderOverWhite(view, 2), "hook-consent-installed"));
  QTest::keyClick(view.closeButton(), Qt::Key_Escape);
  EXPECT_EQ(consenting.done, 0) << "no later button to answer Escape";
  QTest::keyClick(view.closeButton(), Qt::Key_Return);
  EXPECT_EQ(consenting.done, 1);
}

TEST(HookConsentView, CodexHooksInTurnTheSheetIntoTheGuideWithTheSameDone) {
  Consenting consenting;
  HookConsentView& view = consenting.show(HookSide::codex);
  EXPECT_EQ(view.notice(), nullptr) << "the update notice is Claude Code's only";
  view.addButton()->click();
  EXPECT_TRUE(consenting.model().settings().codexHookInstalled());
  ASSERT_TRUE(view.guide());
  // The consent part is hidden, not replaced by a new window, and the guide takes over the same
  // width and the same done callback.
  EXPECT_FALSE(view.consent()->isVisible());
  EXPECT_TRUE(view.guide()->isVisible());
  EXPECT_EQ(view.guide()->width(), 460);
  EXPECT_EQ(consenting.model().codexTrustWatchers(), 1);
  view.guide()->laterButton()->click();
  EXPECT_EQ(consenting.done, 1);
  // The open guide counts as one trust watcher on the model. Closing by the later button only
  // calls done; the count is checked again after the window and its views are destroyed.
  consenting.window.reset();
  EXPECT_EQ(consenting.model().codexTrustWatchers(), 0);
}

TEST(HookConsentView, AnotherLookRestylesTheTextsAndTheBoxes) {
  Consenting consenting;
  HookConsentView& view = consenting.show(HookSide::claude);
  // The look changes while the sheet is open, and fonts, text colour and box colours are checked
  // on the same widgets, without building the view anew.
  consenting.model().settings().setTheme(AppTheme::serious);
  EXPECT_EQ(view.title()->label()->font(),
            themeFont(AppTheme::serious, 17, ArtFonts::Weight::heavy));
  EXPECT_EQ(view.whatChanges()->label()->palette().color(QPalette::WindowText),
            QColor(0x1F, 0x23, 0x28));
  const QImage picture = renderOverWhite(view, 2);
  const QRect box = placeIn(*view.addedList(), view);
  EXPECT_TRUE(
      closeTo(pointColour(picture, box.center().x(), box.top() + 4), QColor(0xF6, 0xF8, 0xFA)));
  EXPECT_TRUE(closeTo(symbolColourAt(picture, *view.addedList()->rows().front(), view, {3, 10}),
                      QColor(0x25, 0x63, 0xEB)));
}

}  // namespace
