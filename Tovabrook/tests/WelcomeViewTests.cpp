/*
 * Drives the welcome window as a user would, by clicks, keys and closing it, and checks the form,
 * its drawn picture and the files it leaves behind. The fixture opens the window through the app's
 * own window code and keeps hold of the view and choices made on the way. From the form a start
 * leads to the Codex guide, to a list of errors or straight to closing, and the tests follow each
 * of these paths until the window is gone and its finish callback has been counted. Settings are
 * read back from disk, so a test can tell a choice made in the form from one that was stored.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FileText.h"
#include "Onboarding/CodexApprovalView.h"
#include "Onboarding/WelcomeChoices.h"
#include "Onboarding/WelcomeView.h"
#include "OnboardingFixture.h"
#include "SettingsWindow/SettingsCopy.h"
#include "Style/HelpButton.h"
#include "Style/ThemeFont.h"
#include "Update/UpdateCheck.h"

namespace {

namespace fs = std::filesystem;
using Role = OnboardingLook::Role;

// The welcome as the app's windows show it, on real agent folders, with settings on a file so
// that a test sees every key written.
struct Welcoming {
  // The settings path is set and its file written before model() is first called here. The file
  // starts as an empty object, so whatever key a test finds later was written during that test.
  // The view maker is replaced before any window opens, because that is how the fixture gets at
  // the objects the window code creates.
  explicit Welcoming(bool codexFolder = true) : hooks(nlohmann::json::object(), codexFolder) {
    useLightLook();
    hooks.base.settingsFile = settingsFile();
    fs::create_directories(settingsFile().parent_path());
    writeFile(settingsFile(), "{}");
    model().store().showSample(SampleCorvel::friends(hooks.base.now, true), {});
    windows().makers.welcomeView = [this](AppModel& model, WelcomeChoices& made,
                                          std::function<void()> finish) {
      // Only noted here, not owned: the choices belong to the caller.
      choices = &made;
      auto content = std::make_unique<WelcomeView>(
          model, made, [](AppTheme theme) { return SettingsCopy::help(HelpTopic::hooks, theme); },
          std::move(finish));
      // The pointer has to be taken before the unique_ptr is handed back, since the caller owns
      // the view from then on.
      view = content.get();
      return content;
    };
  }

  fs::path settingsFile() const { return hooks.base.dir.path() / "config/settings.json"; }
  // A missing file reads as an empty object, so a test can compare or look up keys without
  // checking first.
  nlohmann::json written() const {
    return fs::exists(settingsFile()) ? nlohmann::json::parse(readFile(settingsFile()))
                                      : nlohmann::json::object();
  }
  fs::path autostart() const { return hooks.base.dir.path() / "config/autostart"; }
  fs::path codexHooks() const { return hooks.codexDir() / "hooks.json"; }

  // Opens the welcome with both tools found unless told otherwise. The view is set by the maker
  // during openWelcome, so it can be returned at once. The finish callback counts its calls, which
  // lets tests check that a path ends exactly once. It captures this, so the fixture must outlive
  // the window.
  WelcomeView& open(ToolPresence::Found found = {.claude = true, .codex = true}) {
    model().setWelcomeOpen(true);
    windows().openWelcome(found, [this] {
      model().setWelcomeOpen(false);
      ++closes;
    });
    return *view;
  }
  AppModel& model() { return hooks.model(); }
  AppWindows& windows() { return hooks.base.appWindows(); }
  // Needs an open view: there is no form before open() or after the view is deleted.
  WelcomeForm& form() { return view->form(); }
  // Gone once its deferred deletion ran.
  bool gone() {
    // Closing only schedules the deletion. Sending the pending DeferredDelete events carries it
    // out now, without running an event loop, and after that both the view and the window must be
    // gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return view.isNull() && windows().welcome() == nullptr;
  }

  HooksFixture hooks;
  // QPointer turns null when its object is deleted, so these can still be asked after the window
  // has closed.
  QPointer<WelcomeChoices> choices;
  QPointer<WelcomeView> view;
  int closes = 0;
};

// The darkest point of an area of the picture.
int darkestIn(const QImage& picture, const QRect& place) {
  // Starts at the lightest grey, so an empty area gives 255. QRect's right and bottom are the last
  // points inside, hence the inclusive loops.
  int least = 255;
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int x = place.left(); x <= place.right(); ++x)
      least = std::min(least, qGray(pointColour(picture, x, y).rgb()));
  return least;
}

// Gives the darkest grey of one widget's area, found by its place within the rendered view. Text
// is antialiased, so its darkest point is a steadier measure of its colour than any fixed point.
int darkest(const QImage& picture, const QWidget& widget, const QWidget& view) {
  return darkestIn(picture, placeIn(widget, view));
}

TEST(WelcomeView, StandsInItsColumnWithTheFoundTextsInLineAndTheButtonsAtTheTrailingEdge) {
  Welcoming welcoming;
  // Finding just one tool shows both status texts and both states of the hook line in a single
  // window.
  WelcomeView& view = welcoming.open({.claude = true, .codex = false});
  WelcomeForm& form = welcoming.form();
  QWidget* window = welcoming.windows().welcome();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), "토바브룩");
  EXPECT_EQ(window->size(), view.size());
  EXPECT_EQ(view.width(), 480);
  EXPECT_EQ(placeIn(*form.title(), view).topLeft(), QPoint(24, 24));
  EXPECT_EQ(shown(form.title()), "토바브룩에 어서 와요");
  EXPECT_EQ(form.title()->label()->font(),
            themeFont(AppTheme::dessert, 20, ArtFonts::Weight::heavy));
  EXPECT_EQ(shown(form.claudeStatus()), "이 맥에서 찾았어요");
  EXPECT_EQ(shown(form.codexStatus()), "이 맥에 없어요");
  // The two tool names differ in length, but the texts after them must start at the same place,
  // past the fixed tool width.
  EXPECT_EQ(placeIn(*form.claudeStatus()->label(), view).left(),
            placeIn(*form.codexStatus()->label(), view).left());
  EXPECT_GE(placeIn(*form.claudeStatus()->label(), view).left(), 24 + WelcomeForm::toolWidth);
  // QRect's right is the last point inside, one less than the edge: 480 wide with a padding of 24
  // gives 455.
  EXPECT_EQ(placeIn(*form.startButton(), view).right(), 480 - 24 - 1);
  EXPECT_LT(placeIn(*form.withoutHooksButton(), view).right(),
            placeIn(*form.startButton(), view).left());
  EXPECT_FALSE(form.closeButton()->isVisible());
  EXPECT_FALSE(form.warning()->isVisible());
  EXPECT_TRUE(form.claudeHookLine()->isVisible());
  EXPECT_FALSE(form.codexHookLine()->isVisible()) << "Codex not chosen";
  EXPECT_EQ(placeIn(*form.claudeHookLine()->label(), view).left(), 24 + 12);
  // The caption exists exactly when the update check has a host to name.
  EXPECT_EQ(form.hostCaption() != nullptr, UpdateCheck::hostName().has_value());
  EXPECT_EQ(form.hooksHelp()->explanation().toStdString(),
            SettingsCopy::help(HelpTopic::hooks, AppTheme::dessert));
  EXPECT_EQ(form.claudeStatus()->label()->palette().color(QPalette::WindowText),
            OnboardingLook::colour(Role::secondary, AppTheme::dessert));

  const QImage picture = renderOverWhite(view, 2);
  EXPECT_TRUE(keepWidgetPicture(picture, "welcome-dessert"));
  EXPECT_TRUE(closeTo(pointColour(picture, 10, 10), Qt::white)) << "nothing in the padding";
  EXPECT_LT(darkest(picture, *form.title()->label(), view), 110) << "the title is drawn in ink";
  // The row titles before the look's radio buttons and the hooks' help stand in ink.
  const QRect themeRow = placeIn(*form.themeButton(AppTheme::dessert), view);
  const QRect help = placeIn(*form.hooksHelp(), view);
  // The area runs from the left padding of 24 to 14 short of the first radio button, so it holds
  // the row title and none of the button's own drawing. A darkest grey below 110 shows that text
  // is there and in ink.
  EXPECT_LT(
      darkestIn(picture, QRect(24, themeRow.top(), themeRow.left() - 24 - 14, themeRow.height())),
      110);
  EXPECT_LT(darkestIn(picture, QRect(24, help.top(), help.left() - 24 - 4, help.height())), 110);
  // A larger value is lighter, so the found text's darkest point must lie above the title's.
  EXPECT_GT(darkest(picture, *form.claudeStatus()->label(), view),
            darkest(picture, *form.title()->label(), view))
      << "the found text in the lighter secondary colour";
}

TEST(WelcomeView, WithBothToolsOffItWarnsAndNeitherKeyStarts) {
  // Both switches can be off for two reasons, each with its own warning: nothing was found, or the
  // one found tool was switched off by hand.
  const struct {
    ToolPresence::Found found;
    const char* warning;
  } cases[] = {
      {{}, "이 맥에서 Claude Code나 Codex를 찾지 못했어요. 쓸 도구를 고르면 시작할 수 있어요."},
      {{.claude = true, .codex = false}, "보이는 세션이 없어요"},
  };
  for (const auto& c : cases) {
    Welcoming welcoming;
    welcoming.open(c.found);
    WelcomeForm& form = welcoming.form();
    // Claude starts switched on when found, so this click turns it off. In the other case both are
    // off from the start.
    if (c.found.claude) form.claudeCheck()->click();
    EXPECT_TRUE(form.warning()->isVisible());
    EXPECT_EQ(shown(form.warning()), c.warning);
    EXPECT_EQ(form.warning()->label()->palette().color(QPalette::WindowText),
              OnboardingLook::colour(Role::warning, AppTheme::dessert));
    EXPECT_FALSE(form.startButton()->isEnabled());
    EXPECT_FALSE(form.withoutHooksButton()->isEnabled());
    // Return and Escape would each start from this form, with and without hooks. While the buttons
    // are disabled, neither key may apply the choices or close the window.
    QTest::keyClick(form.claudeCheck(), Qt::Key_Return);
    QTest::keyClick(form.claudeCheck(), Qt::Key_Escape);
    EXPECT_FALSE(welcoming.choices->applied());
    EXPECT_FALSE(welcoming.gone());
    EXPECT_EQ(welcoming.closes, 0);
    if (!c.found.claude) {
      const QImage picture = renderOverWhite(*welcoming.view, 2);
      EXPECT_TRUE(keepWidgetPicture(picture, "welcome-nothing-found"));
    }

    // One chosen tool is enough to clear the warning and allow a start, even one that was not
    // found.
    form.codexCheck()->click();
    EXPECT_FALSE(form.warning()->isVisible());
    EXPECT_TRUE(form.startButton()->isEnabled());
  }
}

TEST(WelcomeView, EscapeWithAToolChosenStartsWithoutHooksAndThenCloses) {
  Welcoming welcoming;
  welcoming.open();
  QTest::keyClick(welcoming.form().claudeCheck(), Qt::Key_Escape);
  // The choices may already have been deleted along with the window, so null is accepted. If they
  // are still there, they must have been applied.
  EXPECT_TRUE(welcoming.choices.isNull() || welcoming.choices->applied());
  EXPECT_TRUE(welcoming.gone());
  EXPECT_EQ(welcoming.closes, 1);
  const nlohmann::json written = welcoming.written();
  EXPECT_EQ(written.value("welcomeDone", false), true);
  // The fallback is true, so a missing key would fail: the key has to be stored, and as false,
  // which marks a finished welcome and not one that was left.
  EXPECT_EQ(written.value("welcomeClosed", true), false);
  EXPECT_FALSE(fs::exists(welcoming.hooks.claudeSettings()));
  EXPECT_FALSE(fs::exists(welcoming.codexHooks()));
}

TEST(WelcomeView, ThePlainLookRedrawsTheFormButIsStoredOnlyOnStart) {
  Welcoming welcoming;
  WelcomeView& view = welcoming.open();
  WelcomeForm& form = welcoming.form();
  form.themeButton(AppTheme::serious)->click();
  EXPECT_EQ(welcoming.choices->theme(), AppTheme::serious);
  // The form is already redrawn in the serious look, but the stored theme is still the old one
  // until a start applies the choices.
  EXPECT_EQ(welcoming.model().settings().theme(), AppTheme::dessert);
  EXPECT_EQ(form.title()->label()->font(),
            themeFont(AppTheme::serious, 20, ArtFonts::Weight::heavy));
  EXPECT_EQ(form.title()->label()->palette().color(QPalette::WindowText), QColor(31, 35, 40));
  EXPECT_EQ(form.claudeStatus()->label()->palette().color(QPalette::WindowText),
            QColor(87, 96, 106));
  EXPECT_EQ(form.options().front()->font(),
            themeFont(AppTheme::serious, 13, ArtFonts::Weight::medium));
  EXPECT_EQ(form.hooksHelp()->explanation().toStdString(),
            SettingsCopy::help(HelpTopic::hooks, AppTheme::serious));
  const QImage picture = renderOverWhite(view, 2);
  EXPECT_TRUE(keepWidgetPicture(picture, "welcome-serious"));
  EXPECT_TRUE(closeTo(pointColour(picture, 10, 10), Qt::white));

  // The start applies the choices, and with them the theme.
  form.startButton()->click();
  EXPECT_EQ(welcoming.model().settings().theme(), AppTheme::serious);
}

TEST(WelcomeView, AClaudeFailureWithCodexInLeadsFromCloseToTheGuide) {
  Welcoming welcoming;
  // Written before the start, so that Claude's install fails on a file that is not an object while
  // Codex's succeeds. This is the one mix that has both an error to show and a guide to lead to.
  writeFile(welcoming.hooks.claudeSettings(), "[]");
  WelcomeView& view = welcoming.open();
  WelcomeForm& form = welcoming.form();
  form.startButton()->click();
  // Must stop the test on failure, because the rows are indexed below.
  ASSERT_EQ(form.errorRows().size(), 1u);
  EXPECT_EQ(shown(form.errorRows()[0]),
            "~/.claude/settings.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 주세요. (top "
            "level is not an object)");
  EXPECT_EQ(form.errorRows()[0]->symbolName(), "exclamationmark.triangle.fill");
  EXPECT_TRUE(form.errorRows()[0]->isVisible());
  EXPECT_TRUE(view.codexInstalled());
  EXPECT_FALSE(view.approving()) << "the errors stay in view first";
  EXPECT_TRUE(form.closeButton()->isVisible());
  EXPECT_FALSE(form.startButton()->isVisible());
  EXPECT_FALSE(form.withoutHooksButton()->isVisible());
  // Close takes the place of the start button, with its last point at 455 as before.
  EXPECT_EQ(placeIn(*form.closeButton(), view).right(), 480 - 24 - 1);
  // The error row makes the form taller, and the window has to follow.
  EXPECT_EQ(welcoming.windows().welcome()->size(), view.sizeHint());
  const QImage errors = renderOverWhite(view, 2);
  EXPECT_TRUE(keepWidgetPicture(errors, "welcome-errors"));
  // Drawn edges blend with the background, so the colour is compared with a tolerance of 40.
  EXPECT_TRUE(closeTo(symbolColourAt(errors, *form.errorRows()[0], view, {6, 15}),
                      OnboardingLook::colour(Role::warning, AppTheme::dessert), 40))
      << "the warning mark in the warning colour";

  // Return now acts as the close button. Because Codex's hooks went in, closing the errors leads
  // to the approval guide, and the window stays open for it.
  QTest::keyClick(form.claudeCheck(), Qt::Key_Return);
  ASSERT_TRUE(view.approving());
  EXPECT_FALSE(welcoming.gone());
  EXPECT_EQ(welcoming.view->guide()->width(), 460);
  // Swapping the content leaves layout work in the event queue. Delivering it lets the window take
  // the guide's size before it is measured.
  QApplication::sendPostedEvents();
  EXPECT_EQ(welcoming.windows().welcome()->size(), view.sizeHint()) << "fitted to the guide";
  EXPECT_EQ(view.width(), 460);
  const QImage guide = renderOverWhite(view, 2);
  EXPECT_TRUE(keepWidgetPicture(guide, "welcome-guide"));
  EXPECT_EQ(placeIn(*welcoming.view->guide()->title(), view).topLeft(), QPoint(20, 20));
  EXPECT_LT(darkest(guide, *welcoming.view->guide()->title()->label(), view), 110);
  // Leaving the guide ends the welcome, and the finish callback has run once over the whole path
  // from form to errors to guide.
  welcoming.view->guide()->laterButton()->click();
  EXPECT_TRUE(welcoming.gone());
  EXPECT_EQ(welcoming.closes, 1);
}

TEST(WelcomeView, ACleanStartWithCodexHooksTurnsIntoTheGuideAndACodexFailureCloses) {
  Welcoming clean;
  clean.open({.claude = false, .codex = true});
  // With no errors to read, the view turns into the guide at once, without the stop at a close
  // button.
  clean.form().startButton()->click();
  EXPECT_TRUE(clean.view->approving());
  EXPECT_TRUE(clean.view->errors().empty());

  Welcoming failing;
  // The unusable hooks file makes Codex's install fail, so there is nothing to approve. Close then
  // ends the welcome instead of opening the guide.
  writeFile(failing.codexHooks(), "[]");
  failing.open({.claude = false, .codex = true});
  failing.form().startButton()->click();
  ASSERT_EQ(failing.form().errorRows().size(), 1u);
  EXPECT_FALSE(failing.view->codexInstalled());
  failing.form().closeButton()->click();
  EXPECT_TRUE(failing.gone());
  // The file that could not be used is left as it was found.
  EXPECT_EQ(readFile(failing.codexHooks()), "[]");
}

TEST(WelcomeView, ClosingBeforeAStartWritesOnlyThatItWasLeft) {
  Welcoming welcoming;
  welcoming.open();
  // Closes the window itself, as its title bar would, without going through the form's buttons or
  // keys.
  welcoming.windows().welcome()->close();
  EXPECT_TRUE(welcoming.gone());
  EXPECT_EQ(welcoming.closes, 1);
  // The whole file is compared: the fixture wrote an empty object, so no choice may have been
  // stored along with the closed mark. The missing autostart entry below shows that the login item
  // was not added either.
  EXPECT_EQ(welcoming.written(), (nlohmann::json{{"welcomeClosed", true}}));
  EXPECT_FALSE(fs::exists(welcoming.hooks.claudeSettings()));
  EXPECT_FALSE(fs::exists(welcoming.codexHooks()));
  EXPECT_FALSE(fs::exists(welcoming.autostart()));
}

TEST(WelcomeView, TheFoundTextsAndHookLinesFollowTheChoicesLive) {
  // There is no Codex folder and nothing is found at first, so both texts and both switches start
  // in their negative state.
  Welcoming welcoming(false);
  welcoming.open({});
  WelcomeForm& form = welcoming.form();
  EXPECT_EQ(shown(form.claudeStatus()), "이 맥에 없어요");
  // Neither switch has been touched, so the late find turns both on, and the form has to follow
  // the signals while it is open.
  welcoming.choices->updateFound(true, true);
  EXPECT_EQ(shown(form.claudeStatus()), "이 맥에서 찾았어요");
  EXPECT_EQ(shown(form.codexStatus()), "이 맥에서 찾았어요");
  EXPECT_TRUE(form.claudeCheck()->isChecked());
  EXPECT_TRUE(form.claudeHookLine()->isVisible());
  // Codex is chosen at this point, but its hook line also depends on the folder, which is not
  // there yet.
  EXPECT_FALSE(form.codexHookLine()->isVisible()) << "no ~/.codex";
  fs::create_directories(welcoming.hooks.codexDir());
  // Creating the folder sends no signal to the form. Switching Codex off and on again makes it
  // look anew and ends with the tool chosen, so the line can appear.
  form.codexCheck()->click();
  form.codexCheck()->click();
  EXPECT_TRUE(form.codexHookLine()->isVisible());
}

}  // namespace
