/*
 * Drives the Corvel window's two sheets, the legend and the new-session form, through toolbar
 * buttons, the sheets' own buttons and the flags behind them, and checks that flag and dialog
 * follow each other both ways. The legend's flag lives in the app model, while the new-session
 * flag belongs to the window's content. Dialogs are looked up through helpers that settle the
 * event loop first, and null means that no sheet is up. The new-session tests build the content
 * themselves, which lets them keep hold of the folder chooser it asks.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "Corvel/LegendView.h"
#include "Corvel/NewFriendSheet.h"
#include "CorvelWindowFixture.h"
#include "FakeFolderChooser.h"
#include "Windows/CorvelToolBar.h"

namespace {

CorvelWindow* contentOf(QWidget* frame) {
  return frame ? frame->findChild<CorvelWindow*>() : nullptr;
}

// Settling comes before the look, so that a sheet raised or taken down through the event loop is
// seen in its final state.
QDialog* legendOf(CorvelWindow& content) {
  settleWidgets();
  return content.legendSheet().dialog();
}

TEST(CorvelWindowSheets, OpeningTheLegendShowsTheWindowWithTheSheetUp) {
  useLightLook();
  ModelFixture fixture;
  AppWindows& windows = fixture.appWindows();
  windows.makers.corvel = &AppWindows::makeCorvel;
  fixture.model().openLegend();
  CorvelWindow* content = contentOf(windows.corvel());
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(windows.corvel()->isVisible());
  QDialog* sheet = legendOf(*content);
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(sheet->parentWidget(), windows.corvel());
  EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
  const LegendView* legend = sheet->findChild<LegendView*>();
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->rows().size(), 10u);
  EXPECT_EQ(sheet->width(), LegendView::fixedWidth);
  // Manhattan length adds the two distances, so centres 2 pixels apart both ways pass with 4,
  // while 3 and 2 give 5 and fail.
  EXPECT_LE((sheet->geometry().center() - windows.corvel()->geometry().center()).manhattanLength(),
            4);
  const QImage image = sheet->grab().toImage();
  keepWidgetPicture(image, "corvel-window-legend-sheet");
  // The first row's dessert stands in its frame on the sheet's ground.
  const QPoint picture = legend->rows().front().picture->geometry().center();
  EXPECT_FALSE(closeTo(pointColour(image, picture.x(), picture.y()),
                       sheet->palette().color(QPalette::Window)));
}

TEST(CorvelWindowSheets, TheLegendAndTheModelsFlagFollowEachOther) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  AppModel& model = window.model();
  EXPECT_EQ(legendOf(*window.content), nullptr);

  // The toolbar's button raises the flag, and the flag the sheet.
  window.content->corvelToolBar()->action(CorvelToolBar::Button::legend)->trigger();
  EXPECT_TRUE(model.showLegend());
  QDialog* sheet = legendOf(*window.content);
  ASSERT_NE(sheet, nullptr);
  // Clearing the flag closes the sheet.
  model.setShowLegend(false);
  // Read before the next lookup settles the event loop: the sheet has to hide within the setter,
  // and the old pointer is not used once the loop has had a chance to delete the dialog.
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_EQ(legendOf(*window.content), nullptr);

  // Closing the sheet, by its button or by the window manager, clears the flag.
  for (const bool byButton : {true, false}) {
    model.setShowLegend(true);
    sheet = legendOf(*window.content);
    ASSERT_NE(sheet, nullptr);
    if (byButton)
      sheet->findChild<LegendView*>()->closeButton()->click();
    else
      sheet->close();
    // The flag is read before anything settles, so closing must clear it at once. The next round
    // then raises a sheet from a cleared flag.
    EXPECT_FALSE(model.showLegend()) << byButton;
    EXPECT_EQ(legendOf(*window.content), nullptr) << byButton;
  }
}

TEST(CorvelWindowSheets, TheLegendSpeaksInTheCurrentLookAsItChanges) {
  CorvelWindowFixture window(nlohmann::json{{"theme", "serious"}});
  ASSERT_TRUE(window.show());
  window.model().setShowLegend(true);
  QDialog* sheet = legendOf(*window.content);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->findChild<LegendView*>()->title()->text().toStdString(), "상태 뜻");
  // A new look while it is up redraws it in that look, still up.
  window.model().settings().setTheme(AppTheme::dessert);
  EXPECT_TRUE(window.model().showLegend());
  // The dialog is fetched again because a change of look may put a new one in the old one's place.
  sheet = legendOf(*window.content);
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(sheet->findChild<LegendView*>()->title()->text().toStdString(), "친구 모습 뜻");
}

// The content alone in a shown window, its new-session sheet asking a chooser the test answers.
struct ContentWithChooser {
  // The raw pointers are taken before each unique_ptr is moved away, as get() would give null
  // afterwards. The chooser then goes to the window and the window to the holder, so both pointers
  // are good only while the holder lives.
  ContentWithChooser() {
    useLightLook();
    auto chooserMade = std::make_unique<FakeFolderChooser>();
    chooser = chooserMade.get();
    auto made = std::make_unique<CorvelWindow>(base.model(), std::move(chooserMade));
    content = made.get();
    holder = std::make_unique<ArtEnvironmentHolder>(std::move(made));
    holder->resize(1100, 760);
    holder->show();
    settleWidgets();
  }

  QDialog* sheet() {
    settleWidgets();
    return content->newFriendSheet().dialog();
  }
  NewFriendSheet* form() { return sheet() ? sheet()->findChild<NewFriendSheet*>() : nullptr; }

  ModelFixture base;
  FakeFolderChooser* chooser = nullptr;
  CorvelWindow* content = nullptr;
  // Declared after the model's fixture so that it is destroyed first, and the window goes before
  // the model it was built on.
  std::unique_ptr<ArtEnvironmentHolder> holder;
};

TEST(CorvelWindowSheets, TheNewSessionSheetShowsWhileItsFlagIsSetAndClearsItOnClosing) {
  ContentWithChooser window;
  window.content->corvelToolBar()->action(CorvelToolBar::Button::newFriend)->trigger();
  EXPECT_TRUE(window.content->showNewFriend());
  QDialog* sheet = window.sheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->parentWidget(), window.holder.get());
  EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
  ASSERT_NE(window.form(), nullptr);
  EXPECT_EQ(sheet->width(), NewFriendSheet::fixedWidth);
  const QImage image = sheet->grab().toImage();
  keepWidgetPicture(image, "corvel-window-new-friend-sheet");
  EXPECT_FALSE(closeTo(pointColour(image, 30, 30), sheet->palette().color(QPalette::Window), 40))
      << "the title's ink at its start";

  window.form()->cancelButton()->click();
  EXPECT_FALSE(window.content->showNewFriend());
  EXPECT_EQ(window.sheet(), nullptr);

  window.content->setShowNewFriend(true);
  sheet = window.sheet();
  ASSERT_NE(sheet, nullptr);
  window.content->setShowNewFriend(false);
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_EQ(window.sheet(), nullptr);

  window.content->setShowNewFriend(true);
  window.sheet()->close();
  EXPECT_FALSE(window.content->showNewFriend());
}

TEST(CorvelWindowSheets, ASessionCreatedFromTheSheetClosesIt) {
  ContentWithChooser window;
  const std::filesystem::path blog = window.base.dir.path() / "work" / "blog";
  std::filesystem::create_directories(blog);
  window.base.runner->respond = [](const FakeRunner::Call&) {
    return CommandOutput{0, "backgrounded · 1a2b3c4d\n"};
  };
  window.content->setShowNewFriend(true);
  NewFriendSheet* form = window.form();
  ASSERT_NE(form, nullptr);
  // The answer must be there before the click, which asks the chooser and fills the name from the
  // folder's last part: work/blog gives blog.
  window.chooser->answer = blog.string();
  form->chooseButton()->click();
  EXPECT_EQ(form->nameField()->text(), "blog");
  form->createButton()->click();
  settleWidgets();
  // Settled on both sides: what the click posts has to be with the executor before it is drained,
  // and what the drained work posts back has to reach the window before the flag is read.
  window.base.executor.drain();
  settleWidgets();
  EXPECT_FALSE(window.content->showNewFriend());
  EXPECT_EQ(window.sheet(), nullptr);
}

}  // namespace
