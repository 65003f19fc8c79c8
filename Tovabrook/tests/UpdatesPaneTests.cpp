/*
 * Tests the updates pane and its status line with a fake fetcher in place of the network and an
 * executor that runs only when drained. A check therefore has two visible halves: after the click
 * the pane says it is checking, and after drain() it shows the outcome. The outcome of a check
 * made from the pane is held in the settings window's state, not in the pane, so it survives a
 * closed window or a change of pane. The hourly check moves the time of the last check but leaves
 * that outcome alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "SettingsPaneProbe.h"
#include "SettingsWindow/FormSection.h"
#include "SettingsWindow/SettingsState.h"
#include "SettingsWindow/UpdateStatus.h"
#include "SettingsWindow/UpdatesPane.h"
#include "Style/Theme.h"
#include "Style/UpdateOfferButton.h"
#include "Update/UpdateCheck.h"
#include "ZoneOverride.h"

namespace {

using nlohmann::json;
using namespace SettingsPaneProbe;
using Result = UpdateChecker::Result;

// 2023-11-14 22:13:20 UTC, the fixtures' clock.
constexpr Instant fixtureNow{1'700'000'000};

// Given the running app's own version the manifest means up to date; given "v99" it means a newer
// one.
std::string manifest(const std::string& version) {
  return json{{"version", version}, {"url", "http://127.0.0.1:8080/download"}}.dump();
}

// The settings window on the updates pane, over a model whose update site the fake fetcher
// stands for.
struct UpdatesFixture {
  explicit UpdatesFixture(json stored = json::object()) : settings(std::move(stored)) {
    settings.fixture.updateSite = UpdateSite{"http", "127.0.0.1", 8080};
    settings.model().setSettingsPane(SettingsPane::updates);
  }
  // Looked up at each call, since the pane may be made anew when the window is shown again.
  UpdatesPane& pane() { return shown<UpdatesPane>(settings); }
  // An answer is queued before the check that is to receive it, and takes effect only once drain()
  // has run.
  void answer(std::string body, int status = 200) {
    settings.fixture.updateFetcher->answers.push_back(
        FakeUpdateFetcher::answer(std::move(body), status));
  }
  void drain() { settings.fixture.executor.drain(); }
  std::string status() { return text(pane().status()); }

  // Declared before settings, so the zone is already UTC when the window is built and stays so
  // until the window is gone.
  ZoneOverride zone{"UTC"};
  SettingsWindowFixture settings;
};

TEST(UpdateStatus, TheFirstRuleThatAppliesInBothLanguages) {
  const Localizer korean = Localizer::korean();
  const Localizer english = Localizer::english({{"마지막 확인: %@", "Last checked: %@"}});
  struct Case {
    bool checking;
    std::optional<Result> result;
    std::optional<Instant> lastCheck;
    std::string text;
  };
  // The rows follow the order of the rules. Checking wins over a known result; up to date and
  // failed each have a text of their own; a newer version has none, so it falls through to the
  // time of the last check, or to "not checked yet" when there was none.
  const std::vector<Case> cases = {
      {true, Result::upToDate(), fixtureNow, "확인하고 있어요…"},
      {false, Result::upToDate(), fixtureNow, "최신 버전이에요"},
      {false, Result::failed(), std::nullopt, "확인하지 못했어요"},
      {false, std::nullopt, std::nullopt, "아직 확인하지 않았어요"},
      {false, Result::newer("v99"), std::nullopt, "아직 확인하지 않았어요"},
      {false, Result::newer("v99"), fixtureNow, "마지막 확인: 2023. 11. 14. 오후 10:13"},
      {false, std::nullopt, Instant(1'740'819'600), "마지막 확인: 2025. 3. 1. 오전 9:00"},
  };
  const ZoneOverride zone("UTC");
  for (const Case& c : cases)
    EXPECT_EQ(UpdateStatus::text(c.checking, c.result, c.lastCheck, korean), c.text) << c.text;
  EXPECT_EQ(UpdateStatus::text(false, std::nullopt, fixtureNow, english),
            "Last checked: Nov 14, 2023, 10:13 PM");
  // This second override takes over from UTC: nine hours on, 22:13 on the 14th becomes 7:13 on the
  // 15th.
  const ZoneOverride seoul("Asia/Seoul");
  EXPECT_EQ(UpdateStatus::when(fixtureNow, korean), "2023. 11. 15. 오전 7:13");
}

TEST(UpdatesPane, AFreshProfileIsNotCheckedYetWithTheButtonReadyInBothLooks) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    const std::string look(toString(theme));
    UpdatesFixture fixture(json{{"theme", look}});
    const QImage picture = fixture.settings.picture("settings-updates-" + look);
    UpdatesPane& pane = fixture.pane();
    QWidget& window = fixture.settings.window();
    EXPECT_EQ(fixture.status(), "아직 확인하지 않았어요");
    EXPECT_TRUE(pane.checkNowButton()->isEnabled());
    EXPECT_EQ(pane.checkNowButton()->text().toStdString(), "지금 확인");
    EXPECT_TRUE(drawnOn(picture, window, *pane.checkSwitch()));
    EXPECT_EQ(pane.offer(), nullptr);
    EXPECT_EQ(pane.status()->palette().color(QPalette::WindowText), secondaryForeground());
    // Whether there is an update host, and below whether the version is "dev", depends on the
    // build, so either outcome is accepted with its own expectations.
    if (const auto host = UpdateCheck::hostName()) {
      ASSERT_NE(pane.hostCaption(), nullptr);
      EXPECT_EQ(text(pane.hostCaption()),
                "하루에 한 번 " + *host +
                    "에 새 버전을 물어봐요. 앱 버전만 보내고 세션 내용·이름·폴더는 보내지 않아요. "
                    "설치는 직접 해요.");
    } else {
      EXPECT_EQ(pane.hostCaption(), nullptr) << "a build without an update host names none";
    }
    const std::string version = AppModel::appVersion();
    if (version == "dev") {
      EXPECT_EQ(pane.version(), nullptr);
    } else {
      ASSERT_NE(pane.version(), nullptr);
      EXPECT_EQ(text(pane.version()), "버전 " + version);
      // Window coordinates grow downwards, so this and the check after it put the switch above the
      // button and the button above the version.
      EXPECT_LT(frameIn(window, *pane.checkNowButton()).bottom(),
                frameIn(window, *pane.version()).top());
    }
    EXPECT_LT(frameIn(window, *pane.checkSwitch()).bottom(),
              frameIn(window, *pane.checkNowButton()).top());
  }
}

TEST(UpdatesPane, ACheckFromThePaneSaysWhatItFoundAndItsResultOutlivesTheWindow) {
  struct Case {
    std::string body;
    int status;
    std::string shown;
  };
  for (const Case& c : {Case{manifest(AppModel::appVersion()), 200, "최신 버전이에요"},
                        Case{"", 500, "확인하지 못했어요"}}) {
    UpdatesFixture fixture;
    fixture.answer(c.body, c.status);
    click(fixture.pane().checkNowButton());
    // The answer is still outstanding between the click and drain(), which is when the checking
    // text and the disabled button can be seen.
    EXPECT_EQ(fixture.status(), "확인하고 있어요…");
    EXPECT_FALSE(fixture.pane().checkNowButton()->isEnabled());
    fixture.drain();
    EXPECT_EQ(fixture.status(), c.shown);
    EXPECT_TRUE(fixture.pane().checkNowButton()->isEnabled());
    // After closing and reopening, the pane has to take its text from the window's state, because
    // no second answer was queued.
    fixture.settings.window().close();
    fixture.settings.model().openSettings();
    EXPECT_EQ(fixture.status(), c.shown) << "kept with the window";
  }
}

TEST(UpdatesPane, ANewerVersionIsOfferedWhileTheCheckIsOnAndTheStatusTellsWhen) {
  UpdatesFixture fixture;
  fixture.answer(manifest("v99"));
  click(fixture.pane().checkNowButton());
  fixture.drain();
  EXPECT_EQ(fixture.settings.view().state().updateResult(), Result::newer("v99"));
  // A newer version is told by the offer, so the status line gives the time of the check instead.
  EXPECT_EQ(fixture.status(), "마지막 확인: 2023. 11. 14. 오후 10:13");
  UpdatesPane& pane = fixture.pane();
  ASSERT_NE(pane.offer(), nullptr);
  EXPECT_TRUE(pane.offer()->isVisible());
  EXPECT_EQ(pane.offer()->text().toStdString(), "새 버전이 나왔어요 · v99");
  fixture.settings.picture("settings-updates-offer");
  click(pane.offer());
  EXPECT_EQ(fixture.settings.fixture.workspace->openedByDefault,
            std::vector<std::string>{"http://127.0.0.1:8080/download"});

  // Turning the checks off withdraws the offer and disables the button, yet the time of the last
  // check stays on show.
  click(pane.checkSwitch());
  EXPECT_EQ(stored(fixture.settings, "checkForUpdates"), json(false));
  EXPECT_EQ(pane.offer(), nullptr);
  EXPECT_FALSE(pane.checkNowButton()->isEnabled());
  EXPECT_EQ(fixture.status(), "마지막 확인: 2023. 11. 14. 오후 10:13");
}

TEST(UpdatesPane, TheHourlyCheckIsFollowedWithoutTouchingThePanesResult) {
  UpdatesFixture fixture;
  fixture.answer(manifest(AppModel::appVersion()));
  // Called for its effect: the pane has to be there before the hourly check begins for it to
  // follow the change.
  fixture.pane();
  // The first check starts at once, as the next line shows, without waiting for the interval of
  // 3600.
  fixture.settings.model().updates().start([] { return true; }, 3600);
  EXPECT_EQ(fixture.status(), "확인하고 있어요…");
  EXPECT_FALSE(fixture.pane().checkNowButton()->isEnabled());
  fixture.drain();
  // The pane's own result stays empty. That is why the status gives the time of the check and not
  // "up to date", although the answer named the app's own version.
  EXPECT_EQ(fixture.settings.view().state().updateResult(), std::nullopt);
  EXPECT_EQ(fixture.status(), "마지막 확인: 2023. 11. 14. 오후 10:13");
  EXPECT_TRUE(fixture.pane().checkNowButton()->isEnabled());
  fixture.settings.model().updates().stop();
}

TEST(UpdatesPane, AnAnswerAfterThePaneWentStillReachesTheWindowsState) {
  UpdatesFixture fixture;
  fixture.answer("", 500);
  click(fixture.pane().checkNowButton());
  // The order matters here: the pane is left and the events are settled before drain() delivers
  // the answer, so the failure can be recorded only in the window's state.
  fixture.settings.model().setSettingsPane(SettingsPane::alerts);
  SettingsWindowFixture::settle();
  fixture.drain();
  EXPECT_EQ(fixture.settings.view().state().updateResult(), Result::failed());
}

}  // namespace
