/*
 * Checks how thresholds stored in seconds appear as whole minutes, hours or days, and what a click
 * writes back. ThresholdScale is tested by itself first; the pane tests then open a settings
 * window on given values, read its labels, work the steppers and the switch, and compare the
 * result with what is stored. A value may be rounded or replaced by a bound on screen while the
 * stored seconds stay as they were until a click.
 */
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTest>

#include "FileText.h"
#include "SettingsPaneProbe.h"
#include "SettingsWindow/FormSection.h"
#include "SettingsWindow/Stepper.h"
#include "SettingsWindow/ThresholdScale.h"
#include "SettingsWindow/ThresholdsPane.h"
#include "Style/HelpButton.h"
#include "Style/SettingRow.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace SettingsPaneProbe;
using Row = ThresholdsPane::Row;

// Selects the pane in the model before asking for it. Tests call this again after reopening the
// window or changing the theme instead of relying on the earlier reference.
ThresholdsPane& thresholdsPane(SettingsWindowFixture& settings) {
  settings.model().setSettingsPane(SettingsPane::thresholds);
  return shown<ThresholdsPane>(settings);
}

std::string valueText(const ThresholdsPane& pane, Row row) {
  return text(pane.stepper(row)->valueText());
}

TEST(ThresholdScale, RoundsHalfAwayFromZeroAndShowsABoundOnlyForWhatNoIntHolds) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double seconds;
    double unit;
    std::int64_t shown;
  };
  // 1830 / 60 = 30.5 gives 31, and -0.5 gives -1. 300 is shown although it lies above the bound of
  // 240 passed below, because it fits an int; 2147483648 does not and gives 240. NaN falls to the
  // lower bound.
  const std::vector<Case> cases = {
      {1800, 60, 30},
      {1830, 60, 31},
      {1770, 60, 30},
      {30, 60, 1},
      {20, 60, 0},
      {-30, 60, -1},
      {18000, 60, 300},
      {86400, 3600, 24},
      {inf, 60, 240},
      {-inf, 60, 5},
      {std::nan(""), 60, 5},
      {1e300, 60, 240},
      {-1e300, 60, 5},
      {2147483647.0 * 60, 60, 2147483647},
      {2147483648.0 * 60, 60, 240},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ThresholdScale::units(c.seconds, c.unit, 5, 240), c.shown) << c.seconds;
}

TEST(ThresholdsPane, TheDefaultsReadInWholeUnitsInBothLooksWithTheFifthRowOnlyWhileOn) {
  struct Case {
    AppTheme theme;
    std::vector<std::string> titles;
    std::string toggle;
    std::vector<std::string> values;
    std::string caption;
  };
  const std::vector<Case> cases = {
      {AppTheme::dessert,
       {"오래 일하는 중", "꾸벅 졸기", "깊이 잠들기", "보내 줄 때"},
       "오래 잠든 친구는 저절로 보내 주기",
       {"일한 지 30분 넘으면", "일 마치고 10분 뒤", "잠들고 24시간 뒤", "잠들고 7일 뒤"},
       "세션을 닫으면 친구가 잠들어요. 언제 모습이 바뀔지 정해요."},
      {AppTheme::serious,
       {"장시간 실행", "대기", "오래 전 종료", "목록에서 뺄 때"},
       "오래 전 종료된 세션은 저절로 목록에서 빼기",
       {"일한 지 30분 넘으면", "일 마치고 10분 뒤", "종료 24시간 뒤", "종료 7일 뒤"},
       "세션을 닫으면 종료됨으로 바뀌어요. 언제 상태가 바뀔지 정해요."},
  };
  for (const Case& c : cases) {
    const std::string look(toString(c.theme));
    SettingsWindowFixture settings(json{{"theme", look}});
    ThresholdsPane& pane = thresholdsPane(settings);
    const QImage off = settings.picture("settings-thresholds-" + look);
    EXPECT_TRUE(pane.autoHideGroup()->isHidden());
    EXPECT_FALSE(drawnOn(off, settings.window(), *pane.autoHideSwitch()));
    click(pane.autoHideSwitch());
    EXPECT_EQ(stored(settings, "thresholds")["autoHideEnabled"], json(true));
    const QImage on = settings.picture("settings-thresholds-" + look + "-auto-hide");
    EXPECT_TRUE(drawnOn(on, settings.window(), *pane.autoHideSwitch()));
    EXPECT_FALSE(pane.autoHideGroup()->isHidden());

    std::vector<std::string> titles, values;
    for (const Row row : {Row::longRun, Row::drowsy, Row::deepSleep, Row::autoHide}) {
      titles.push_back(text(pane.row(row)->title()));
      values.push_back(valueText(pane, row));
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(text(pane.autoHideSwitchRow()->title()), c.toggle);
    const QList<QLabel*> labels = pane.section()->header()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(text(labels[0]), "상태 바뀌는 시간");
    EXPECT_EQ(text(labels[1]), c.caption);
    EXPECT_EQ(pane.section()->header()->findChildren<HelpButton*>().size(), 1);
    const QList<QLabel*> fifth = pane.autoHideGroup()->findChildren<QLabel*>();
    const bool dessert = c.theme == AppTheme::dessert;
    EXPECT_EQ(text(fifth.back()), dessert ? "보낸 친구는 \"지난 친구\"에서 다시 데려올 수 있어요."
                                          : "뺀 세션은 \"목록에서 뺀 세션\"에서 되돌릴 수 있어요.");

    // The rows stand in order, top to bottom.
    QWidget& window = settings.window();
    // Starts at -1 so that a row at 0 passes. bottom() is the last pixel inside a QRect, so a row
    // of height 40 at 0 ends at 39 and the next may begin at 40: touching rows pass, overlapping
    // ones fail.
    int above = -1;
    for (const QWidget* row :
         {static_cast<QWidget*>(pane.row(Row::longRun)),
          static_cast<QWidget*>(pane.row(Row::drowsy)),
          static_cast<QWidget*>(pane.row(Row::deepSleep)),
          static_cast<QWidget*>(pane.autoHideSwitchRow()), pane.autoHideGroup()}) {
      const QRect frame = frameIn(window, *row);
      EXPECT_GT(frame.top(), above) << look;
      above = frame.bottom();
    }
  }
}

TEST(ThresholdsPane, AStepWritesWholeUnitsOfItsFieldAloneAndStopsAtTheBounds) {
  SettingsWindowFixture settings(json{{"thresholds", json{{"longRun", 1830}, {"drowsy", 7200}}}});
  ThresholdsPane& pane = thresholdsPane(settings);
  Stepper& longRun = *pane.stepper(Row::longRun);
  EXPECT_EQ(text(longRun.valueText()), "일한 지 31분 넘으면");
  EXPECT_EQ(valueText(pane, Row::drowsy), "일 마치고 120분 뒤");
  click(longRun.plusButton());
  json thresholds = stored(settings, "thresholds");
  // The step of 5 minutes starts from the 31 shown, not from the stored 30.5: 36 * 60 = 2160. The
  // other fields are stored along with it, drowsy with its old seconds and the three that the JSON
  // did not give with their defaults.
  EXPECT_EQ(thresholds["longRun"], json(2160));
  EXPECT_EQ(thresholds["drowsy"], json(7200));
  EXPECT_EQ(thresholds["deepSleep"], json(86400));
  EXPECT_EQ(thresholds["autoHide"], json(604800));
  EXPECT_EQ(thresholds["autoHideEnabled"], json(false));
  EXPECT_EQ(settings.model().store().thresholds.value().longRun, 2160) << "handed to the store";
  EXPECT_FALSE(pane.stepper(Row::drowsy)->plusButton()->isEnabled()) << "120 is the top";

  // Set from outside the pane, yet the stepper obtained earlier follows. 300 seconds is 5 minutes,
  // the lowest value, so minus is off.
  settings.settings().setThresholds(Thresholds{300, 600, 86400, 604800, false});
  EXPECT_EQ(text(longRun.valueText()), "일한 지 5분 넘으면");
  EXPECT_FALSE(longRun.minusButton()->isEnabled());
  settings.settings().setThresholds(Thresholds{240 * 60, 600, 86400, 604800, false});
  EXPECT_FALSE(longRun.plusButton()->isEnabled());
  click(longRun.minusButton());
  EXPECT_EQ(settings.settings().thresholds().longRun, 235 * 60);
}

TEST(ThresholdsPane, OutOfRangeOrUnreadableValuesShowAsReadAndOpeningWritesNothing) {
  SettingsWindowFixture settings;
  const fs::path file = settings.fixture.dir.path() / "config/Tovabrook/settings.json";
  fs::create_directories(file.parent_path());
  // Kept as raw text so that the file can be compared byte for byte; a rewrite that merely changed
  // the form would be noticed too.
  const std::string before =
      R"({"claudeHookHasEntries":false,"claudeHookInstalled":false,)"
      R"("thresholds":{"longRun":1830,"drowsy":20,"deepSleep":86400,"autoHide":604800,)"
      R"("autoHideEnabled":true}})";
  writeFile(file, before);
  settings.fixture.settingsFile = file;
  ThresholdsPane& pane = thresholdsPane(settings);
  settings.picture("settings-thresholds-as-stored");
  EXPECT_EQ(valueText(pane, Row::longRun), "일한 지 31분 넘으면");
  EXPECT_EQ(valueText(pane, Row::drowsy), "일 마치고 0분 뒤") << "below the range, as read";
  EXPECT_EQ(valueText(pane, Row::autoHide), "잠들고 7일 뒤");
  settings.window().hide();
  settings.model().openSettings();
  thresholdsPane(settings);
  EXPECT_EQ(readFile(file), before) << "showing writes nothing";

  ThresholdsPane& again = thresholdsPane(settings);
  // 20 seconds show as 0 minutes. One step up stores 1 minute, the lowest value in range, and not
  // the old 20 seconds plus a step.
  click(again.stepper(Row::drowsy)->plusButton());
  EXPECT_EQ(json::parse(readFile(file))["thresholds"]["drowsy"], json(60)) << "into the range";

  SettingsWindowFixture coded;
  // JSON has no infinity or NaN, so these values come in through code. The first and third show
  // the upper bounds of 240 minutes and 168 hours, the second and fourth the lower bounds of 1
  // minute and 1 day.
  coded.settings().setThresholds(
      Thresholds{std::numeric_limits<double>::infinity(), std::nan(""), 1e300, -1e300, true});
  ThresholdsPane& bounds = thresholdsPane(coded);
  EXPECT_EQ(valueText(bounds, Row::longRun), "일한 지 240분 넘으면");
  EXPECT_EQ(valueText(bounds, Row::drowsy), "일 마치고 1분 뒤");
  EXPECT_EQ(valueText(bounds, Row::deepSleep), "잠들고 168시간 뒤");
  EXPECT_EQ(valueText(bounds, Row::autoHide), "잠들고 1일 뒤");
  EXPECT_TRUE(std::isinf(coded.settings().thresholds().longRun)) << "nothing written";
}

TEST(ThresholdsPane, HidingTheFifthRowKeepsItsDaysAndAThemeSwitchRewordsOnlyItsOwnTexts) {
  SettingsWindowFixture settings(
      json{{"thresholds", json{{"autoHide", 3 * 86400}, {"autoHideEnabled", true}}}});
  ThresholdsPane& pane = thresholdsPane(settings);
  EXPECT_EQ(valueText(pane, Row::autoHide), "잠들고 3일 뒤");
  click(pane.autoHideSwitch());
  EXPECT_TRUE(pane.autoHideGroup()->isHidden());
  // Switching the row off hides it but leaves 3 * 86400 = 259200 seconds stored, so switching it
  // on again brings back 3 days and not the default 7.
  EXPECT_EQ(stored(settings, "thresholds")["autoHide"], json(3 * 86400));
  click(pane.autoHideSwitch());
  EXPECT_EQ(valueText(pane, Row::autoHide), "잠들고 3일 뒤");

  // Copied before the theme changes. These two sentences must read the same in both looks, while
  // the other two change their words and keep their 24 hours and 3 days.
  const std::string longRun = valueText(pane, Row::longRun);
  const std::string drowsy = valueText(pane, Row::drowsy);
  settings.settings().setTheme(AppTheme::serious);
  ThresholdsPane& plain = thresholdsPane(settings);
  EXPECT_EQ(valueText(plain, Row::longRun), longRun);
  EXPECT_EQ(valueText(plain, Row::drowsy), drowsy);
  EXPECT_EQ(valueText(plain, Row::deepSleep), "종료 24시간 뒤");
  EXPECT_EQ(valueText(plain, Row::autoHide), "종료 3일 뒤");
}

}  // namespace
