#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include "Corvel/LegendView.h"
#include "CorvelWindowFixture.h"
#include "Windows/CorvelToolBar.h"

namespace {

CorvelWindow* contentOf(QWidget* frame) {
  return frame ? frame->findChild<CorvelWindow*>() : nullptr;
}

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
    EXPECT_FALSE(model.showLegend()) << byButton;
    EXPECT_EQ(legendOf(*window.content), nullptr) << byButton;
  }
}

TEST(CorvelWindowSheets, TheLegendSpeaksInTheCurrentLook) {
  CorvelWindowFixture window(nlohmann::json{{"theme", "serious"}});
  ASSERT_TRUE(window.show());
  window.model().setShowLegend(true);
  QDialog* sheet = legendOf(*window.content);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->findChild<LegendView*>()->title()->text().toStdString(), "상태 뜻");
}

}  // namespace
