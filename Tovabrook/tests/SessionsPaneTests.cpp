/*
 * Drives the sessions pane of the settings window and the folder rows in it. The pane tests put
 * sessions in a registry or folders in the hidden list, open the pane, then compare its rows,
 * notes and switches with the store and the settings. Clicks are checked at both ends: the stored
 * setting and the widgets that follow from it. The last two tests need no window: they call the
 * count text directly and build single rows by hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "L10n/Localizer.h"
#include "ModelRegistry.h"
#include "SettingsPaneProbe.h"
#include "SettingsWindow/FolderRow.h"
#include "SettingsWindow/FormSection.h"
#include "SettingsWindow/VisibleSessionsSection.h"
#include "SettingsWindowFixture.h"
#include "Style/ElidedLabel.h"
#include "Style/HelpButton.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"

namespace {

using nlohmann::json;
using namespace SettingsPaneProbe;

// Refreshes the store before the pane is shown, so a test must write its registry before calling
// this; otherwise the pane would start without those entries.
VisibleSessionsSection& sessionsPane(SettingsWindowFixture& settings) {
  refreshStore(settings.fixture);
  settings.model().setSettingsPane(SettingsPane::sessions);
  return shown<VisibleSessionsSection>(settings);
}

// Current sessions in each folder, and past ones in the first.
std::vector<SessionEntry> sessionsIn(const ModelFixture& fixture,
                                     const std::vector<std::string>& folders) {
  std::vector<SessionEntry> entries;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // The index keeps the ids apart (s0, s1 and so on), so a folder named twice in the list gets
    // two separate sessions.
    SessionEntry entry = endedSession("s" + std::to_string(i), "friend", fixture.now);
    entry.cwd = folders[i];
    entries.push_back(entry);
  }
  return entries;
}

std::vector<std::string> rowNames(const VisibleSessionsSection& pane) {
  std::vector<std::string> names;
  for (const FolderRow* row : pane.folderRows()) names.push_back(text(row->name()));
  return names;
}

TEST(SessionsPane, IsDrawnWithItsFoldersInBothLooks) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    // No session below uses /srv/gone, so its row can come only from the hidden list.
    SettingsWindowFixture settings(json{{"theme", std::string(toString(theme))},
                                        {"hiddenFolders", json::array({"/srv/gone"})}});
    const std::string home = settings.fixture.home().string();
    std::vector<SessionEntry> entries =
        sessionsIn(settings.fixture, {home + "/code/tovabrook", home + "/code/tovabrook",
                                      home + "/code/tovabrook/app", "/srv/<b>x&amp;y<i>"});
    // Hiding the second of the two tovabrook sessions moves it from the current count to the past
    // one, which is why that row later reads 1 and 1 and not 2.
    entries[1].hidden = true;
    entries[1].hiddenAt = settings.fixture.now - 10;
    writeRegistry(settings.fixture, entries);
    VisibleSessionsSection& pane = sessionsPane(settings);
    const std::string name = "settings-sessions-folders-" + std::string(toString(theme));
    const QImage image = settings.picture(name);
    std::vector<std::string> storeOrder;
    for (const FolderSummary& folder : settings.model().store().folders.value())
      storeOrder.push_back(folder.name());
    EXPECT_EQ(rowNames(pane), storeOrder) << name;
    // The literal list pins the order as well as the names: app is a folder inside tovabrook and
    // follows it, though it would come first by name. The row indices used below, 0 to 3, rely on
    // this order.
    EXPECT_EQ(rowNames(pane),
              (std::vector<std::string>{"<b>x&amp;y<i>", "gone", "tovabrook", "app"}))
        << name;
    const FolderRow& markup = *pane.folderRows()[0];
    // The folder's name contains tags and an entity; as plain text they appear as typed and are
    // not rendered as markup.
    EXPECT_EQ(markup.name()->textFormat(), Qt::PlainText);
    const FolderRow& tovabrook = *pane.folderRows()[2];
    EXPECT_EQ(tovabrook.path()->text().toStdString(), "~/code/tovabrook");
    EXPECT_EQ(text(tovabrook.counts()),
              theme == AppTheme::dessert ? "세션 1 · 지난 친구 1" : "세션 1 · 뺀 세션 1");
    EXPECT_FALSE(pane.folderRows()[1]->toggle()->isChecked()) << "a hidden folder stays listed";
    EXPECT_EQ(text(pane.folderRows()[1]->counts()), "세션 0");
    EXPECT_TRUE(pane.folderRows()[3]->toggle()->isChecked());
    EXPECT_FALSE(pane.noFolders()->isVisibleTo(&pane));
    EXPECT_EQ(
        text(pane.explanation()),
        theme == AppTheme::dessert
            ? "끈 폴더와 그 안 폴더의 세션은 코르벨, 바탕화면 친구들, 메뉴바, 알림에서 빠져요."
            : "끈 폴더와 그 안 폴더의 세션은 세션 보드, 바탕화면 세션 줄, 메뉴바, 알림에서 "
              "빠져요.");
    // The explanation comes last, under the rows.
    EXPECT_GT(pane.explanation()->y(), pane.folderRows()[3]->y());
    // The card is drawn behind the rows.
    const QRect card =
        pane.folders()->cardFrame().translated(pane.folders()->mapTo(&settings.window(), QPoint()));
    // The card's frame was moved from the section's coordinates to the window's so that it matches
    // the picture. The sampled point is 4 pixels in from the left edge at mid height, and the
    // colour is compared with a tolerance.
    EXPECT_TRUE(
        closeTo(pointColour(image, card.left() + 4, card.center().y()), FormSection::cardFill(), 3))
        << name;
  }
}

TEST(SessionsPane, TheProviderNoteShowsOnlyWhileBothAreOffAndTheProjectRowNeedsClaude) {
  SettingsWindowFixture settings;
  VisibleSessionsSection& pane = sessionsPane(settings);
  EXPECT_FALSE(pane.bothOffNote()->isVisibleTo(&pane));
  EXPECT_EQ(text(pane.projectRow()->title()), "Claude 앱 프로젝트가 연 세션");
  ASSERT_NE(pane.projectRow()->helpButton(), nullptr);
  EXPECT_EQ(pane.projectRow()->helpButton()->explanation().toStdString(),
            "Claude 앱 프로젝트가 연 세션이에요. 끄면 코르벨과 알림에서 빠져요.");
  // The cast is unchecked: it holds only as long as the project row is built with a switch as its
  // content.
  SwitchButton* project = static_cast<SwitchButton*>(pane.projectRow()->content());
  // The project switch goes off first, to give a value other than the initial one that must
  // survive Claude being switched off and on again.
  click(project);
  EXPECT_FALSE(settings.settings().showProjectSessions());

  click(pane.claudeSwitch());
  EXPECT_FALSE(settings.settings().showClaudeSessions());
  EXPECT_FALSE(pane.projectRow()->isEnabled());
  EXPECT_FALSE(project->isChecked()) << "its value is kept";
  click(pane.codexSwitch());
  settings.picture("settings-sessions-both-off");
  EXPECT_TRUE(pane.bothOffNote()->isVisibleTo(&pane));
  EXPECT_EQ(text(pane.bothOffNote()), "Claude나 Codex 중 하나를 켜면 세션이 보여요.");
  // A widget's y is relative to its parent, so the note is compared with the row holding the
  // switch and not with the switch itself.
  EXPECT_GT(pane.bothOffNote()->y(), pane.codexSwitch()->parentWidget()->y());
  EXPECT_LT(pane.bothOffNote()->y(), pane.projectRow()->y());

  // One provider is enough to remove the note: Codex is still off here.
  click(pane.claudeSwitch());
  EXPECT_FALSE(pane.bothOffNote()->isVisibleTo(&pane));
  EXPECT_TRUE(pane.projectRow()->isEnabled());
  EXPECT_FALSE(settings.settings().showProjectSessions()) << "the earlier choice is back";
}

TEST(SessionsPane, AnEmptyStoreSaysSoAboveTheExplanation) {
  SettingsWindowFixture settings;
  VisibleSessionsSection& pane = sessionsPane(settings);
  EXPECT_TRUE(pane.folderRows().empty());
  EXPECT_TRUE(pane.noFolders()->isVisibleTo(&pane));
  EXPECT_EQ(text(pane.noFolders()), "아직 폴더가 없어요");
  EXPECT_LT(pane.noFolders()->y(), pane.explanation()->y());
}

TEST(SessionsPane, AFolderSwitchedOffAndOnLeavesTheHiddenListAsItWas) {
  // An unrelated folder is hidden from the start, to show that switching another one off appends
  // to the list and switching it on removes that entry alone.
  SettingsWindowFixture settings(json{{"hiddenFolders", json::array({"/a/elsewhere"})}});
  writeRegistry(settings.fixture, sessionsIn(settings.fixture, {"/w/one", "/w/one/sub"}));
  VisibleSessionsSection& pane = sessionsPane(settings);
  ASSERT_EQ(rowNames(pane), (std::vector<std::string>{"elsewhere", "one", "sub"}));
  // These pointers are used after the clicks, so the rows must be kept and updated; rebuilding the
  // list would leave them dangling.
  FolderRow* one = pane.folderRows()[1];
  FolderRow* sub = pane.folderRows()[2];
  EXPECT_FALSE(sub->parentNote()->isVisibleTo(sub));

  // Only /w/one enters the hidden list. Its subfolder is hidden along with it, which the row tells
  // through its note while its own switch keeps its value.
  click(one->toggle());
  EXPECT_EQ(settings.settings().hiddenFolders(),
            (std::vector<std::string>{"/a/elsewhere", "/w/one"}));
  EXPECT_EQ(pane.folderRows()[1], one) << "the same folders update in place";
  EXPECT_FALSE(one->toggle()->isChecked());
  EXPECT_TRUE(sub->parentNote()->isVisibleTo(sub)) << "after the store's publication";
  EXPECT_EQ(text(sub->parentNote()), "위 폴더를 꺼서 같이 숨겼어요");
  EXPECT_TRUE(sub->toggle()->isChecked()) << "its own switch stays on";

  click(one->toggle());
  EXPECT_EQ(settings.settings().hiddenFolders(), std::vector<std::string>{"/a/elsewhere"});
  EXPECT_FALSE(sub->parentNote()->isVisibleTo(sub));
}

TEST(SessionsPane, TheListFollowsTheStoresPublications) {
  SettingsWindowFixture settings;
  writeRegistry(settings.fixture, sessionsIn(settings.fixture, {"/w/one"}));
  VisibleSessionsSection& pane = sessionsPane(settings);
  ASSERT_EQ(pane.folderRows().size(), 1U);
  // Hiding a folder without sessions adds a row for it. The change reaches the pane through the
  // event loop, so the test settles first and then asks for the rows anew.
  settings.settings().setFolder("/w/other", false);
  SettingsWindowFixture::settle();
  EXPECT_EQ(rowNames(pane), (std::vector<std::string>{"one", "other"}));
  EXPECT_EQ(text(pane.folderRows()[1]->counts()), "세션 0");
  EXPECT_FALSE(pane.noFolders()->isVisibleTo(&pane));
}

TEST(SessionsPane, TheCountsTakeTheCountedFormAndTheLooksVoice) {
  struct Case {
    std::int64_t sessions, past;
    AppTheme theme;
    std::string shown;
  };
  // The past part appears only for a positive count: 0 and -1 both leave the sessions alone, while
  // 3 and 2 give both parts, with the second worded by the look.
  const std::vector<Case> cases{
      {1, 0, AppTheme::dessert, "세션 1"},
      {1, 0, AppTheme::serious, "세션 1"},
      {4, -1, AppTheme::dessert, "세션 4"},
      {3, 2, AppTheme::dessert, "세션 3 \u00B7 지난 친구 2"},
      {3, 2, AppTheme::serious, "세션 3 \u00B7 뺀 세션 2"},
  };
  for (const Case& c : cases) {
    FolderSummary folder{.path = "/w", .sessions = c.sessions, .pastCount = c.past};
    EXPECT_EQ(FolderRow::countText(folder, c.theme), c.shown);
  }
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  ASSERT_TRUE(table);
  const Localizer english = Localizer::english(*table);
  // The same key gives the singular for 1 and the plural for 2. The last lookup passes "serious"
  // as context, which selects the wording of that look.
  EXPECT_EQ(english.trn("세션 %ld", 1), "1 session");
  EXPECT_EQ(english.trn("세션 %ld", 2), "2 sessions");
  EXPECT_EQ(english.tr("세션 %ld · 지난 친구 %ld", 3, 2), "3 sessions · 2 past friends");
  EXPECT_EQ(english.trc("serious", "세션 %ld · 뺀 세션 %ld", 3, 2), "3 sessions · 2 removed");
}

TEST(SessionsPane, TheScratchRowHasNoPathAndALongPathIsCutInTheMiddle) {
  useLightLook();
  // A scratch folder gets a fixed name in place of the last part of its path, and its path label
  // is null, so code that uses the label must check for that.
  FolderRow scratch(
      FolderSummary{.path = "/h/.config/Claude/scratch", .isScratch = true, .sessions = 2}, "/h",
      AppTheme::dessert);
  EXPECT_EQ(text(scratch.name()), "Claude 앱 임시 폴더");
  EXPECT_EQ(scratch.path(), nullptr);

  // With 120 letters in the middle the path cannot fit in 360 pixels, which forces the cut; both
  // its start and its last part must remain readable.
  const std::string deep = "/h/code/" + std::string(120, 'a') + "/tail-end";
  FolderRow row(FolderSummary{.path = deep, .sessions = 3, .pastCount = 2}, "/h",
                AppTheme::dessert);
  row.resize(360, row.sizeHint().height());
  row.show();
  // The row stands alone without a window's layout around it, so pending events are run to have
  // its children placed before their geometry is read.
  QApplication::processEvents();
  const QImage image = renderOverWhite(row);
  keepWidgetPicture(image, "settings-folder-row-long");
  const QString shown = row.path()->shown();
  EXPECT_TRUE(shown.startsWith("~/code/aaa")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("/tail-end")) << shown.toStdString();
  // U+2026 is the ellipsis that marks the cut.
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  // The path gives way, not the counts: it ends at least 8 pixels before them, and they keep their
  // full preferred width.
  EXPECT_LE(row.path()->geometry().right(), row.counts()->geometry().left() - 8);
  EXPECT_LE(row.counts()->geometry().right(), row.width());
  EXPECT_EQ(row.counts()->width(), row.counts()->sizeHint().width()) << "never cut";
  EXPECT_EQ(row.path()->font().family().toStdString(), "Noto Sans Mono CJK KR");

  // The home folder itself shortens to the tilde alone, with no slash after it.
  FolderRow root(FolderSummary{.path = "/h", .sessions = 1}, "/h", AppTheme::dessert);
  EXPECT_EQ(root.path()->text().toStdString(), "~");
}

}  // namespace
