/*
 * Checks that a label keeps its full text for callers and screen readers while it draws a version
 * shortened to its current width, in the middle unless told otherwise.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "Style/ElidedLabel.h"

namespace {

TEST(ElidedLabel, ShortensInTheMiddleToItsWidthKeepingBothEnds) {
  const QString path = "~/code/a-very-long-project-folder-name/and/deeper/still/src";
  ElidedLabel label(path);
  EXPECT_EQ(label.text(), path);
  EXPECT_EQ(label.accessibleName(), path);
  // The label is never put on screen, so Qt holds back its resize events; shown() has to go by the
  // size the label has now.
  label.resize(label.sizeHint());
  EXPECT_EQ(label.shown(), path) << "whole where it fits";
  label.resize(120, label.sizeHint().height());
  const QString shown = label.shown();
  EXPECT_TRUE(shown.startsWith("~/")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("src")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(shown), 120);
  // A minimum width of 0 lets a layout squeeze the label below its text.
  EXPECT_EQ(label.minimumSizeHint().width(), 0) << "any width may be given";
}

TEST(ElidedLabel, ANameShortensAtItsEndAndANewTextRenamesIt) {
  ElidedLabel label("긴 이름을 가진 아주 바쁜 세션", Qt::ElideRight);
  label.resize(70, label.sizeHint().height());
  const QString shown = label.shown();
  EXPECT_TRUE(shown.startsWith("긴")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  label.setText("보리");
  EXPECT_EQ(label.text(), "보리");
  EXPECT_EQ(label.accessibleName(), "보리");
  // The label is still 70 wide, and the new name fits whole.
  EXPECT_EQ(label.shown(), "보리");
}

}  // namespace
