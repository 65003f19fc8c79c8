/*
 * Works the settings window's view pane through its own controls and checks what each one changes:
 * the stored settings, the other windows, files on disk, or the control itself. Settings are
 * followed in both directions, so a click has to reach the store and a value set by another writer
 * has to show in the control. Where something must stay untouched, the stored value or the whole
 * file is compared before and after. The erase tests run on EraseWindow, which sets up files in a
 * temporary folder, and there the answers given to the fake alerts decide how far the erase goes.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "FileText.h"
#include "HooksFixture.h"
#include "L10n/L10n.h"
#include "Palette/SeriousPalette.h"
#include "Prompts/Prompts.h"
#include "SettingsPaneProbe.h"
#include "SettingsWindow/AppSection.h"
#include "SettingsWindow/EraseSection.h"
#include "SettingsWindow/ErrorLine.h"
#include "SettingsWindow/LookSection.h"
#include "SettingsWindow/SceneSection.h"
#include "SettingsWindow/SettingsCopy.h"
#include "SettingsWindow/SettingsState.h"
#include "SettingsWindow/StripSection.h"
#include "SettingsWindow/ViewPane.h"
#include "SettingsWindowFixture.h"
#include "Style/HelpButton.h"
#include "Style/SegmentedPicker.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"
#include "Windows/AppMenus.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace SettingsPaneProbe;

// The texts come in the section's own order, which is meadow, sunset, night.
std::vector<std::string> stepperTexts(const SceneSection& scenes) {
  std::vector<std::string> texts;
  for (const Stepper* stepper : scenes.steppers()) texts.push_back(text(stepper->valueText()));
  return texts;
}

// Clicks the option, counted from 0, so the choice takes the path of a user's click and is stored
// as one.
void choose(SegmentedPicker* picker, int option) { click(picker->option(option)); }

TEST(ViewPane, IsDrawnWholeInBothLooks) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    SettingsWindowFixture settings(json{{"theme", std::string(toString(theme))}});
    const std::string name = "settings-view-whole-" + std::string(toString(theme));
    const QImage image = settings.picture(name, {720, 1320});
    ViewPane& pane = shown<ViewPane>(settings);
    // The erase button's label is drawn in the look's error colour.
    QAbstractButton* erase = pane.erase()->eraseButton();
    const QImage button = erase->grab().toImage();
    // Text is smoothed at its edges, so a near match within 30 is enough. Both loops stop at the
    // first pixel that fits.
    bool red = false;
    for (int y = 0; y < button.height() && !red; ++y)
      for (int x = 0; x < button.width() && !red; ++x)
        red = closeTo(button.pixelColor(x, y), ErrorLine::colour(theme), 30);
    EXPECT_TRUE(red) << name;
    EXPECT_EQ(erase->text().toStdString(), "모두 지우고 나가기\u2026");
    EXPECT_FALSE(image.isNull());
  }
}

TEST(ViewPane, TheLookRowSwitchesEveryWindowToTheOtherVoiceAndKeepsThisOnesTitle) {
  SettingsWindowFixture settings;
  AppWindows& windows = settings.fixture.appWindows();
  // Bare widgets will do as contents, because only the titles of these windows are read.
  windows.makers.corvel = [](AppModel&) { return std::make_unique<QMainWindow>(); };
  windows.makers.pastFriendsView = [](AppModel&, std::function<void()>) {
    return std::make_unique<QLabel>("past");
  };
  settings.model().openCorvel();
  settings.model().openPastFriends();
  LookSection& look = *shown<ViewPane>(settings).look();
  EXPECT_EQ(text(look.row()->title()), "보기 방식");
  EXPECT_EQ(text(look.row()->description()), "세션을 디저트로 볼지, 이니셜로 볼지 골라요.");
  ASSERT_NE(look.row()->helpButton(), nullptr);
  EXPECT_EQ(look.row()->helpButton()->explanation().toStdString(),
            "디저트 대신 이니셜과 상태 점으로 보여 줘요. 회사에서 화면을 공유할 때 좋아요.");
  EXPECT_EQ(look.picker()->option(0)->text().toStdString(), "디저트");
  EXPECT_EQ(look.picker()->option(1)->text().toStdString(), "진지한");
  EXPECT_EQ(look.picker()->current(), 0);

  // One click has to reach all the open windows: their titles are read right after it, without
  // reopening any of them.
  choose(look.picker(), 1);
  EXPECT_EQ(settings.settings().theme(), AppTheme::serious);
  EXPECT_EQ(stored(settings, "theme"), "serious");
  EXPECT_EQ(windows.corvel()->windowTitle().toStdString(), "세션 보드");
  EXPECT_EQ(windows.pastFriends()->windowTitle().toStdString(), "목록에서 뺀 세션");
  EXPECT_EQ(windows.settings()->windowTitle().toStdString(), "설정");
  // The pane is asked for again after the switch, since look was taken from the pane shown before
  // it. In the serious look there is no scene section, so scenes() is null.
  ViewPane& plain = shown<ViewPane>(settings);
  EXPECT_EQ(plain.scenes(), nullptr);
  EXPECT_EQ(plain.look()->picker()->current(), 1);
  // A set makes the comparison independent of the order in which the labels are found.
  std::set<std::string> header;
  for (const QLabel* label : plain.strip()->header()->findChildren<QLabel*>())
    header.insert(text(label));
  EXPECT_EQ(header, (std::set<std::string>{"바탕화면 세션 줄", "독 위에 놓인 세션들이에요."}));
}

TEST(ViewPane, TheHourSteppersShowOnlyForTheTimeOfDayAndReadTheStoredHours) {
  SettingsWindowFixture settings(json{{"sceneRanges", {{"sunsetStart", 18}}}});
  SceneSection& scenes = *shown<ViewPane>(settings).scenes();
  EXPECT_EQ(scenes.modePicker()->currentText().toStdString(), "시간에 맞춰");
  std::vector<std::string> options;
  for (int i = 0; i < scenes.modePicker()->count(); ++i)
    options.push_back(scenes.modePicker()->itemText(i).toStdString());
  EXPECT_EQ(options, (std::vector<std::string>{"시간에 맞춰", "들판", "구름 섬", "밤 방"}));
  // Only the sunset hour is stored, so 18 comes from the settings while 7 and 21 are the defaults.
  EXPECT_EQ(stepperTexts(scenes), (std::vector<std::string>{"7시부터", "18시부터", "21시부터"}));
  // isVisibleTo asks whether the row would show within its section, whatever the state of the
  // window around it.
  for (const SettingRow* row : scenes.stepperRows()) EXPECT_TRUE(row->isVisibleTo(&scenes));
  EXPECT_EQ(text(scenes.stepperRows()[1]->title()), "구름 섬");

  scenes.modePicker()->setCurrentIndex(1);
  // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal is
  // sent by hand to have the choice stored.
  emit scenes.modePicker()->activated(1);
  EXPECT_EQ(stored(settings, "sceneMode"), "meadow");
  for (const SettingRow* row : scenes.stepperRows()) EXPECT_FALSE(row->isVisibleTo(&scenes));
  EXPECT_EQ(stored(settings, "sceneRanges"), (json{{"sunsetStart", 18}})) << "kept as stored";
  // Set through the settings instead of the picker: the rows have to come back for another
  // writer's change too.
  settings.settings().setSceneMode(SceneMode::automatic);
  for (const SettingRow* row : scenes.stepperRows()) EXPECT_TRUE(row->isVisibleTo(&scenes));
}

TEST(ViewPane, AStepSavesTheClampedHourWithTheOtherTwoAndStopsAtBothEnds) {
  // Two of the hours start one step from an end, meadow at 1 and sunset at 22, so a single click
  // takes each to its limit.
  SettingsWindowFixture settings(
      json{{"sceneRanges", {{"meadowStart", 1}, {"sunsetStart", 22}, {"nightStart", 23}}}});
  SceneSection& scenes = *shown<ViewPane>(settings).scenes();
  Stepper& meadow = *scenes.steppers()[0];
  Stepper& sunset = *scenes.steppers()[1];
  click(meadow.minusButton());
  EXPECT_EQ(text(meadow.valueText()), "0시부터");
  EXPECT_FALSE(meadow.minusButton()->isEnabled()) << "no wrap below 0";
  click(sunset.plusButton());
  EXPECT_EQ(text(sunset.valueText()), "23시부터");
  EXPECT_FALSE(sunset.plusButton()->isEnabled()) << "no wrap above 23";
  // Sunset may reach 23 although night begins at 23 as well: an hour is held within 0 to 23 but
  // not kept apart from its neighbours.
  EXPECT_EQ(settings.settings().sceneRanges(), (SceneRanges{0, 23, 23}));
  const json saved = stored(settings, "sceneRanges");
  EXPECT_EQ(saved, (json{{"meadowStart", 0}, {"sunsetStart", 23}, {"nightStart", 23}}));
  EXPECT_EQ(saved.size(), 3U);
}

TEST(ViewPane, OpeningThePaneLeavesAnHourOutOfRangeAsStoredUntilAStep) {
  SettingsWindowFixture settings;
  const fs::path file = settings.fixture.dir.path() / "config/Tovabrook/settings.json";
  fs::create_directories(file.parent_path());
  // With the hook status that every show refreshes already stored as it will be read.
  const std::string before =
      R"({"claudeHookHasEntries":false,"claudeHookInstalled":false,"sceneRanges":{"nightStart":30}})";
  // The file is in place before the window is first asked for, so the pane starts from an hour of
  // 30, which no stepper could have produced.
  writeFile(file, before);
  settings.fixture.settingsFile = file;
  Stepper& night = *shown<ViewPane>(settings).scenes()->steppers()[2];
  settings.window().hide();
  settings.model().openSettings();
  SettingsWindowFixture::settle();
  // From here on this name hides the helper shown<>, even in its own initialiser, so the pane is
  // fetched with a cast.
  Stepper& shown = *dynamic_cast<ViewPane*>(settings.view().pane())->scenes()->steppers()[2];
  EXPECT_NE(&shown, &night) << "the pane was made again";
  // The hour is displayed as stored, without clamping; only a step brings it into range.
  EXPECT_EQ(text(shown.valueText()), "30시부터");
  EXPECT_EQ(readFile(file), before) << "opening writes nothing";
  EXPECT_FALSE(shown.plusButton()->isEnabled());
  // One step down from 30 would be 29, which is clamped to 23. The save writes all three hours, so
  // 7 and 17 are added from the defaults.
  click(shown.minusButton());
  EXPECT_EQ(json::parse(readFile(file))["sceneRanges"],
            (json{{"meadowStart", 7}, {"sunsetStart", 17}, {"nightStart", 23}}));
}

TEST(ViewPane, TheDirectionShowsTheDocksUntilOneIsChosenAndAChangeClearsTheOffset) {
  const json moved{{"stripOffset", {10, 4}}, {"stripScreen", "DP-1"}};
  {
    SettingsWindowFixture settings(moved);
    StripSection& strip = *shown<ViewPane>(settings).strip();
    EXPECT_EQ(strip.directionPicker()->current(), 0) << "a Dock at the bottom";
    EXPECT_EQ(strip.directionPicker()->option(0)->text().toStdString(), "가로");
    // The dock already made the strip horizontal, so this stores the choice without changing the
    // direction, and the offset stays. Choosing vertical next is a real change and drops both the
    // offset and the screen.
    choose(strip.directionPicker(), 0);
    EXPECT_EQ(stored(settings, "stripDirection"), "horizontal");
    EXPECT_TRUE(settings.settings().stripOffset().has_value()) << "the same direction as before";
    choose(strip.directionPicker(), 1);
    EXPECT_EQ(stored(settings, "stripDirection"), "vertical");
    EXPECT_EQ(strip.directionPicker()->current(), 1);
    EXPECT_FALSE(settings.settings().defaults().object("stripOffset"));
    EXPECT_FALSE(settings.settings().defaults().object("stripScreen"));
  }
  for (const StripDirection dock : {StripDirection::vertical, StripDirection::horizontal}) {
    SettingsWindowFixture settings;
    // Replaced before the pane is first shown. With no direction stored the picker takes the
    // dock's: index 1 for vertical, 0 for horizontal.
    settings.fixture.dockDirection = [dock] { return dock; };
    EXPECT_EQ(shown<ViewPane>(settings).strip()->directionPicker()->current(),
              dock == StripDirection::vertical ? 1 : 0);
  }
}

TEST(ViewPane, PuttingTheStripBackIsOfferedOnlyWhileItStandsElsewhere) {
  // Either key alone counts as standing elsewhere: an offset without a screen, or a screen without
  // an offset. Only the empty case leaves the button disabled.
  const std::vector<json> cases{json::object(), json{{"stripOffset", {3, 0}}},
                                json{{"stripScreen", "HDMI-1"}}};
  for (const json& stored : cases) {
    SettingsWindowFixture settings(stored);
    StripSection& strip = *shown<ViewPane>(settings).strip();
    EXPECT_EQ(strip.resetButton()->text().toStdString(), "독 위로 돌려놓기");
    EXPECT_EQ(strip.resetButton()->isEnabled(), !stored.empty()) << stored;
    // With nothing stored there is nothing to put back, so the click is left out.
    if (stored.empty()) continue;
    // The button removes both keys, whichever was set, and then disables itself because the strip
    // is back in its place.
    click(strip.resetButton());
    EXPECT_FALSE(settings.settings().defaults().object("stripOffset")) << stored;
    EXPECT_FALSE(settings.settings().defaults().object("stripScreen")) << stored;
    EXPECT_FALSE(strip.resetButton()->isEnabled()) << stored;
  }
}

TEST(ViewPane, TheStripSwitchesWriteTheirSettingsAndFollowOtherWriters) {
  SettingsWindowFixture settings;
  const fs::path file = settings.fixture.dir.path() / "config/Tovabrook/settings.json";
  fs::create_directories(file.parent_path());
  writeFile(file, "{}");
  // The settings are kept in a file here so that its whole content can be compared at the end.
  settings.fixture.settingsFile = file;
  StripSection& strip = *shown<ViewPane>(settings).strip();
  EXPECT_EQ(strip.unavailableCaption(), nullptr);
  EXPECT_TRUE(strip.shownSwitch()->isChecked());
  // The switch shows the opposite of the stored value: turning it off stores stripHidden as true.
  click(strip.shownSwitch());
  EXPECT_EQ(stored(settings, "stripHidden"), true);
  settings.settings().setStripHidden(false);  // as the double tap does
  EXPECT_TRUE(strip.shownSwitch()->isChecked());

  click(strip.namesSwitch());
  EXPECT_EQ(stored(settings, "showStripNames"), false);
  choose(strip.rowsPicker(), 2);
  EXPECT_EQ(stored(settings, "stripRows"), "many");
  choose(strip.sizePicker(), 0);
  EXPECT_EQ(stored(settings, "stripSize"), "small");
  // Changed behind the picker's back; it has to move from small, index 0, to large, index 2, by
  // itself.
  settings.settings().setStripSize(StripSize::large);
  EXPECT_EQ(strip.sizePicker()->current(), 2);

  const json before = json::parse(readFile(file));
  click(strip.waitingOnlySwitch());
  json after = json::parse(readFile(file));
  EXPECT_EQ(after["waitingOnlyStrip"], true);
  // With the one new key taken out, the file has to equal its earlier content, so any other key
  // written by the click would show up.
  after.erase("waitingOnlyStrip");
  EXPECT_EQ(after, before) << "the waiting-only switch writes only its own key";
}

TEST(ViewPane, TheShortcutsNoticeShowsWhileItIsOnWithoutThePermission) {
  SettingsWindowFixture settings;
  StripSection& strip = *shown<ViewPane>(settings).strip();
  settings.trusted = false;  // the display has raw input, but the app may not hear it yet
  EXPECT_FALSE(strip.permissionNotice()->isVisibleTo(&strip)) << "the shortcut is off";
  EXPECT_EQ(text(strip.permissionCaption()),
            "다른 앱을 쓰는 중에도 되려면 손쉬운 사용에서 토바브룩을 허락해 주세요.");
  EXPECT_EQ(strip.permissionButton(), nullptr) << "there is no system page to open";

  // Counted as a difference, since showing the pane may already have asked for the permission.
  const int checks = settings.trustChecks;
  click(strip.shortcutSwitch());
  EXPECT_EQ(stored(settings, "hideWithCommandTap"), true);
  // The write applies the shortcut once; switching it on asks again and applies once more.
  EXPECT_EQ(settings.trustChecks - checks, 3);
  EXPECT_TRUE(strip.permissionNotice()->isVisibleTo(&strip));

  settings.trusted = true;
  // Called for its effect, not its result: changing the flag alone tells nobody, while this call
  // asks again and lets the notice follow what it finds.
  settings.shortcut().enabled();
  EXPECT_FALSE(strip.permissionNotice()->isVisibleTo(&strip)) << "granted meanwhile";
  settings.trusted = false;
  settings.shortcut().enabled();
  EXPECT_TRUE(strip.permissionNotice()->isVisibleTo(&strip));
  click(strip.shortcutSwitch());
  EXPECT_FALSE(strip.permissionNotice()->isVisibleTo(&strip)) << "off, whatever the permission";
  // A click on the switch costs three checks, but the same value set from elsewhere costs one, so
  // the extra request belongs to the click.
  const int off = settings.trustChecks;
  settings.settings().setHideWithCommandTap(true);
  EXPECT_EQ(settings.trustChecks - off, 1) << "another writer's change only applies it";
  EXPECT_TRUE(strip.shortcutSwitch()->isChecked());
}

TEST(ViewPane, WhereTheDisplayHasNoRoomForTheStripOrTheShortcutItSaysSo) {
  SettingsWindowFixture settings(json{{"hideWithCommandTap", true}});
  // Both flags are turned off before the window is first asked for. In the test above the
  // permission goes only afterwards, and the caption asks for it; here the caption says that the
  // shortcut is unavailable.
  settings.stripAvailable = false;
  settings.trusted = false;  // as found at start: no way to watch the desktop
  StripSection& strip = *shown<ViewPane>(settings).strip();
  settings.picture("settings-view-no-strip");
  ASSERT_NE(strip.unavailableCaption(), nullptr);
  EXPECT_EQ(text(strip.unavailableCaption()), "이 화면 환경에서는 독 위에 줄을 띄울 수 없어요.");
  EXPECT_TRUE(strip.unavailableCaption()->isVisibleTo(&strip));
  EXPECT_EQ(text(strip.permissionCaption()), StripHideShortcut::unavailableText());
  EXPECT_TRUE(strip.permissionNotice()->isVisibleTo(&strip));
  // Reads the app's own English table, so a missing or changed entry for this caption fails here.
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  ASSERT_TRUE(table);
  EXPECT_EQ(Localizer::english(*table).lookup("이 화면 환경에서는 독 위에 줄을 띄울 수 없어요."),
            "The strip can't be shown on this display.");
}

TEST(ViewPane, TheDockIconSwitchTakesTheWindowsOutOfTheTaskbar) {
  SettingsWindowFixture settings;
  AppSection& app = *shown<ViewPane>(settings).app();
  ActivationPolicy& policy = settings.fixture.appWindows().policy();
  EXPECT_EQ(policy.kind(), ActivationPolicy::Kind::regular);
  EXPECT_TRUE(app.dockIconSwitch()->isChecked());
  // The policy has to follow the click at once, in both directions, while the window stays open.
  click(app.dockIconSwitch());
  EXPECT_EQ(stored(settings, "showDockIcon"), false);
  EXPECT_EQ(policy.kind(), ActivationPolicy::Kind::accessory);
  click(app.dockIconSwitch());
  EXPECT_EQ(policy.kind(), ActivationPolicy::Kind::regular);
}

TEST(ViewPane, TheLoginSwitchShowsWhatTheSystemHoldsAndItsLastFailure) {
  SettingsWindowFixture settings;
  // The login item is this one file. The switch has to agree with whether it exists, and not
  // merely with the last click.
  const fs::path entry = settings.fixture.dir.path() / "config/autostart/tovabrook.desktop";
  AppSection& app = *shown<ViewPane>(settings).app();
  EXPECT_FALSE(app.loginSwitch()->isChecked());
  EXPECT_FALSE(app.loginError()->isVisibleTo(&app));
  click(app.loginSwitch());
  EXPECT_TRUE(fs::exists(entry));
  EXPECT_TRUE(app.loginSwitch()->isChecked());
  EXPECT_TRUE(settings.view().state().launchAtLogin());
  EXPECT_EQ(settings.view().state().loginMessage(), std::nullopt);
  click(app.loginSwitch());
  EXPECT_FALSE(fs::exists(entry));

  // The autostart folder cannot be made: a file stands in its place.
  fs::remove_all(entry.parent_path());
  // With a plain file where the folder should be, the entry cannot be written and the click has to
  // end with the switch off again.
  writeFile(entry.parent_path(), "");
  click(app.loginSwitch());
  const QImage image = settings.picture("settings-view-login-failure", {720, 1320});
  EXPECT_FALSE(app.loginSwitch()->isChecked()) << "read back: not registered";
  const auto& message = settings.view().state().loginMessage();
  ASSERT_TRUE(message.has_value());
  // Filling %@ with nothing leaves just the fixed part of the message. A message longer than that
  // must also carry the reason for the failure.
  const std::string prefix = L10n::tr("로그인 항목에 넣지 못했어요: %@", "");
  EXPECT_TRUE(message->starts_with(prefix)) << *message;
  EXPECT_GT(message->size(), prefix.size());
  EXPECT_TRUE(app.loginError()->isVisibleTo(&app));
  EXPECT_EQ(app.loginError()->message()->text().toStdString(), *message);
  EXPECT_EQ(app.loginError()->message()->textFormat(), Qt::PlainText);
  EXPECT_EQ(app.loginError()->symbol()->name(), "exclamationmark.triangle.fill");
  // The triangle's lower left, beside the exclamation mark cut out of it.
  const QPoint mark = app.loginError()->symbol()->mapTo(&settings.window(), QPoint(4, 10));
  EXPECT_TRUE(closeTo(pointColour(image, mark.x(), mark.y()), Theme::danger(), 40));

  // Once the file is gone the folder can be made again, so the same click succeeds and clears the
  // earlier message.
  fs::remove(entry.parent_path());
  click(app.loginSwitch());
  EXPECT_TRUE(app.loginSwitch()->isChecked());
  EXPECT_EQ(settings.view().state().loginMessage(), std::nullopt) << "replaced by the next switch";
  EXPECT_FALSE(app.loginError()->isVisibleTo(&app));
}

TEST(ViewPane, ErrorLinesTakeTheLooksErrorColour) {
  EXPECT_EQ(ErrorLine::colour(AppTheme::dessert), QColor(179, 38, 30));
  EXPECT_EQ(ErrorLine::colour(AppTheme::serious), QColor(164, 14, 38));
  // The text is given with tags to show that it is taken literally, and the colour comes from the
  // look passed in.
  ErrorLine line("<b>x</b>", AppTheme::serious);
  EXPECT_EQ(line.message()->textFormat(), Qt::PlainText);
  EXPECT_EQ(line.message()->palette().color(QPalette::WindowText), QColor(164, 14, 38));
}

// A model with its settings, hooks, login item and folder on disk, and a Trash of its own.
struct EraseWindow {
  // The Trash lies under XDG_DATA_HOME, so pointing that into the temporary folder keeps erased
  // files away from the user's own Trash.
  EraseWindow() : hooks(json::object()), trash("XDG_DATA_HOME", (dir() / "data").string()) {
    hooks.base.settingsFile = settingsFile();
    fs::create_directories(settingsFile().parent_path());
    writeFile(settingsFile(), R"({"showStripNames":false})");
    fs::create_directories(hooks.base.support);
    // Gives the support folder some content, so that an erase has something to take away and a
    // cancelled one something to leave.
    writeFile(hooks.base.support / "registry.json", "[]");
  }
  fs::path dir() const { return hooks.base.dir.path(); }
  fs::path settingsFile() const { return dir() / "config/Tovabrook/settings.json"; }
  fs::path entry() const { return dir() / "config/autostart/tovabrook.desktop"; }
  FakeAlerts& alerts() { return *hooks.base.alerts; }

  // Has to come first: trash takes its path from the folder hooks holds, and settings is built on
  // hooks.base. Being destroyed last, it also outlives both.
  HooksFixture hooks;
  ScopedEnvironment trash;
  SettingsWindowFixture settings{hooks.base};
};

TEST(ViewPane, CancellingTheEraseLeavesEverythingInPlace) {
  EraseWindow erase;
  AppModel& model = erase.settings.model();
  // An empty result means that the installation succeeded; a value would be its error. The login
  // item below reports in the same way.
  ASSERT_EQ(model.hooks().install(), std::nullopt);
  ASSERT_EQ(model.settings().setLaunchAtLogin(true), std::nullopt);
  QAbstractButton* button = shown<ViewPane>(erase.settings).erase()->eraseButton();
  // Both files are read after the pane is shown, because a show refreshes the stored hook status;
  // read earlier, they could differ for that reason alone.
  const std::string hooks = readFile(erase.hooks.claudeSettings());
  const std::string file = readFile(erase.settingsFile());
  click(button);
  ASSERT_EQ(erase.alerts().asked.size(), 1U);
  EXPECT_EQ(erase.alerts().asked[0], Prompts::removeEverythingAlert());
  // Answer 1 cancels and answer 0 confirms. After a cancel no second alert may follow, so the
  // count stays at 1.
  erase.alerts().answer(1);
  EXPECT_EQ(erase.alerts().asked.size(), 1U);
  EXPECT_EQ(readFile(erase.hooks.claudeSettings()), hooks);
  EXPECT_EQ(readFile(erase.settingsFile()), file);
  EXPECT_TRUE(fs::exists(erase.entry()));
  EXPECT_TRUE(fs::exists(erase.hooks.base.support / "registry.json"));
  EXPECT_EQ(erase.settings.quits, 0);
}

TEST(ViewPane, AFailedEraseReportsWhereItStoppedAndTheAppKeepsRunning) {
  EraseWindow erase;
  writeFile(erase.dir() / "plain-file", "");
  // No folder can be made beneath a plain file, so moving anything to the Trash fails. This
  // override covers the one in EraseWindow until the test ends.
  const ScopedEnvironment blocked("XDG_DATA_HOME", (erase.dir() / "plain-file/data").string());
  // One answer is prepared, for the question. The report that follows finds none and stays
  // waiting, which is why two alerts were asked and one is open.
  erase.alerts().next = {0};
  click(shown<ViewPane>(erase.settings).erase()->eraseButton());
  ASSERT_EQ(erase.alerts().asked.size(), 2U);
  EXPECT_EQ(erase.alerts().asked[1].message, "모두 지우지 못했어요");
  EXPECT_EQ(erase.alerts().waiting(), 1U);
  // Dismissing this report must not quit the app, whereas the same answer after a successful erase
  // does.
  erase.alerts().answer(0);
  EXPECT_EQ(erase.settings.quits, 0);
  EXPECT_TRUE(fs::exists(erase.settingsFile()));
}

TEST(ViewPane, ASuccessfulEraseQuitsOnlyOnceTheReportIsDismissed) {
  EraseWindow erase;
  AppModel& model = erase.settings.model();
  ASSERT_EQ(model.hooks().install(), std::nullopt);
  ASSERT_EQ(model.settings().setLaunchAtLogin(true), std::nullopt);
  // Confirms the question in advance; the report is left open so that the state before its
  // dismissal can be checked.
  erase.alerts().next = {0};
  click(shown<ViewPane>(erase.settings).erase()->eraseButton());
  ASSERT_EQ(erase.alerts().asked.size(), 2U);
  EXPECT_EQ(erase.alerts().asked[1], Prompts::removeResultAlert(std::nullopt));
  // By the time the report is up the work is done: the hook entries, the login item, the settings
  // file and the support folder are all gone while the app still runs.
  EXPECT_FALSE(model.hooks().hasOurEntries());
  EXPECT_FALSE(fs::exists(erase.entry()));
  EXPECT_FALSE(fs::exists(erase.settingsFile()));
  EXPECT_FALSE(fs::exists(erase.hooks.base.support));
  EXPECT_EQ(erase.settings.quits, 0) << "not before the report's button";
  erase.alerts().answer(0);
  EXPECT_EQ(erase.settings.quits, 1);
}

}  // namespace
