/*
 * Installs a white-on-black palette first, then checks that LightLook::apply replaces both the
 * style and the palette, so the outcome does not depend on what the desktop or an earlier test
 * left behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include "App/LightLook.h"

namespace {

TEST(LightLook, IsFusionWithALightPaletteWhateverWasSetBefore) {
  QPalette dark;
  dark.setColor(QPalette::Window, Qt::black);
  dark.setColor(QPalette::WindowText, Qt::white);
  QApplication::setPalette(dark);
  LightLook::apply();
  EXPECT_EQ(QApplication::style()->name(), "fusion");
  const QPalette palette = QApplication::palette();
  EXPECT_GT(palette.color(QPalette::Window).lightness(), 200);
  EXPECT_LT(palette.color(QPalette::WindowText).lightness(), 60);
  EXPECT_GT(palette.color(QPalette::Base).lightness(), 200);
}

}  // namespace
