/*
 * Drives the alerts settings pane inside a real settings window and checks its wording, layout and
 * drawing, and what its switches store. Each test builds a SettingsWindowFixture, selects the
 * alerts pane in the model and only then asks for the shown pane. Clicks go from a switch to the
 * stored JSON, and writes to the settings object come back to the switches. One test follows the
 * sound setting on into the model, where picking up and dropping the strip plays or stays silent.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTest>

#include "SettingsPaneProbe.h"
#include "SettingsWindow/AlertsPane.h"
#include "SettingsWindow/FormSection.h"
#include "Sound/SoundEffect.h"
#include "Style/SettingRow.h"

namespace {

using nlohmann::json;
using namespace SettingsPaneProbe;

struct Texts {
  std::string title;
  std::string description;
};

// Copies the label texts in the order the rows should stand, so a result stays usable after the
// pane changes. It also expects that no row has a help button, which each caller thereby checks.
std::vector<Texts> rowsOf(const AlertsPane& pane) {
  std::vector<Texts> rows;
  for (const SettingRow* row :
       {pane.notificationsRow(), pane.soundEffectsRow(), pane.doneChimeRow()}) {
    EXPECT_EQ(row->helpButton(), nullptr);
    rows.push_back({text(row->title()), text(row->description())});
  }
  return rows;
}

TEST(AlertsPane, ThreeSwitchRowsInOrderWordedForEachLookAndOnWithoutStoredValues) {
  struct Case {
    AppTheme theme;
    std::string sound;
    std::string chime;
  };
  const std::vector<Case> cases = {
      {AppTheme::dessert, "바탕화면 친구들을 집고 내려놓을 때 소리가 나요.",
       "친구가 일을 마칠 때 짧게 울려요."},
      {AppTheme::serious, "바탕화면 세션 줄을 집고 내려놓을 때 소리가 나요.",
       "세션이 일을 마칠 때 짧게 울려요."},
  };
  for (const Case& c : cases) {
    const std::string look(toString(c.theme));
    // Only the theme is stored. The switches found on below therefore show their defaults, not
    // saved values.
    SettingsWindowFixture settings(json{{"theme", look}});
    settings.model().setSettingsPane(SettingsPane::alerts);
    const QImage picture = settings.picture("settings-alerts-" + look);
    AlertsPane& pane = shown<AlertsPane>(settings);
    const std::vector<Texts> rows = rowsOf(pane);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, "알림 받기");
    EXPECT_EQ(rows[0].description, "승인이나 답을 기다리거나 문제가 생기면 알려 줘요.");
    EXPECT_EQ(rows[1].title, "집고 놓을 때 소리");
    EXPECT_EQ(rows[1].description, c.sound);
    EXPECT_EQ(rows[2].title, "일을 마치면 소리");
    EXPECT_EQ(rows[2].description, c.chime);
    QWidget& window = settings.window();
    // QRect::bottom() is the last row inside the rectangle, so rows that touch pass (bottom 39,
    // top 40) and rows sharing a pixel line fail.
    EXPECT_LT(frameIn(window, *pane.notificationsRow()).bottom(),
              frameIn(window, *pane.soundEffectsRow()).top());
    EXPECT_LT(frameIn(window, *pane.soundEffectsRow()).bottom(),
              frameIn(window, *pane.doneChimeRow()).top());
    for (const SwitchButton* toggle :
         {pane.notificationsSwitch(), pane.soundEffectsSwitch(), pane.doneChimeSwitch()}) {
      EXPECT_TRUE(toggle->isChecked()) << look;
      EXPECT_TRUE(drawnOn(picture, window, *toggle)) << look;
    }
    // The three rows stand on the section's white card.
    const QRect card =
        pane.section()->cardFrame().translated(pane.section()->mapTo(&window, QPoint()));
    EXPECT_TRUE(closeTo(pointColour(picture, card.left() + 4, card.center().y()),
                        FormSection::cardFill(), 3));
  }
}

TEST(AlertsPane, EachSwitchWritesItsKeyAndFollowsOtherWriters) {
  SettingsWindowFixture settings;
  settings.model().setSettingsPane(SettingsPane::alerts);
  AlertsPane& pane = shown<AlertsPane>(settings);
  struct Case {
    SwitchButton* toggle;
    const char* key;
  };
  for (const Case& c : {Case{pane.notificationsSwitch(), "notificationsEnabled"},
                        Case{pane.soundEffectsSwitch(), "soundEffects"},
                        Case{pane.doneChimeSwitch(), "doneChime"}}) {
    // The switch starts on, so the first click must store false and the second an explicit true.
    click(c.toggle);
    EXPECT_EQ(stored(settings, c.key), json(false)) << c.key;
    click(c.toggle);
    EXPECT_EQ(stored(settings, c.key), json(true)) << c.key;
  }
  // This write bypasses the pane, so the switch can change only by following the settings. The
  // sound switch is still on from the loop's second click.
  settings.settings().setDoneChime(false);
  EXPECT_FALSE(pane.doneChimeSwitch()->isChecked());
  EXPECT_TRUE(pane.soundEffectsSwitch()->isChecked());
}

TEST(AlertsPane, TheSoundSwitchSilencesCarryingTheStripButNotTheChime) {
  SettingsWindowFixture settings;
  settings.model().setSettingsPane(SettingsPane::alerts);
  AlertsPane& pane = shown<AlertsPane>(settings);
  click(pane.soundEffectsSwitch());
  AppModel& model = settings.model();
  model.stripPickedUp();
  model.stripDropped();
  EXPECT_TRUE(settings.fixture.sounds->played.empty());
  EXPECT_TRUE(settings.settings().doneChime()) << "the chime keeps its own switch";
  click(pane.soundEffectsSwitch());
  model.stripPickedUp();
  // Just the pick-up after switching back on is heard; the two silenced events are not played
  // late.
  EXPECT_EQ(settings.fixture.sounds->played.size(), 1u);
}

TEST(AlertsPane, AThemeChangeRewordsOnlyTheTwoSoundDescriptions) {
  SettingsWindowFixture settings;
  settings.model().setSettingsPane(SettingsPane::alerts);
  const std::vector<Texts> dessert = rowsOf(shown<AlertsPane>(settings));
  settings.settings().setTheme(AppTheme::serious);
  // The pane is looked up again, so the check holds whether the theme change rewords it or
  // replaces it.
  const std::vector<Texts> plain = rowsOf(shown<AlertsPane>(settings));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(dessert[i].title, plain[i].title);
  EXPECT_EQ(dessert[0].description, plain[0].description);
  EXPECT_NE(dessert[1].description, plain[1].description);
  EXPECT_NE(dessert[2].description, plain[2].description);
}

}  // namespace
