/*
 * Checks when a spinner's steps advance, which follows its visibility, and what it paints, read
 * from a picture drawn at double resolution.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "Style/BusySpinner.h"
#include "WidgetPictures.h"

namespace {

TEST(BusySpinner, TurnsOnlyWhileShown) {
  QWidget owner;
  auto* spinner = new BusySpinner(16, &owner);
  EXPECT_EQ(spinner->size(), QSize(16, 16));
  EXPECT_FALSE(spinner->isTurning());
  owner.show();
  EXPECT_TRUE(spinner->isTurning());
  const int first = spinner->step();
  // Three step lengths leave room for a timer that fires late.
  QTest::qWait(3 * BusySpinner::stepMilliseconds);
  EXPECT_NE(spinner->step(), first);
  spinner->hide();
  EXPECT_FALSE(spinner->isTurning());
}

TEST(BusySpinner, DrawsItsSpokesInTheTextColourAroundAClearCentre) {
  QWidget owner;
  owner.resize(40, 40);
  QPalette palette = owner.palette();
  palette.setColor(QPalette::WindowText, QColor(0x1F, 0x23, 0x28));
  owner.setPalette(palette);
  auto* spinner = new BusySpinner(32, &owner);
  spinner->move(4, 4);
  const QImage image = renderOverWhite(owner, 2);
  keepWidgetPicture(image, "busy-spinner");
  // Points are in the owner's coordinates: the 32-pixel spinner moved to (4, 4) has its centre at
  // 4 + 16 = 20 both ways.
  EXPECT_TRUE(closeTo(pointColour(image, 20, 20), Qt::white)) << "the centre";
  // The brightest spoke, the first, points straight up.
  EXPECT_TRUE(closeTo(pointColour(image, 20, 4 + 16 - 16 * 0.65), QColor(0x1F, 0x23, 0x28), 30));
}

}  // namespace
