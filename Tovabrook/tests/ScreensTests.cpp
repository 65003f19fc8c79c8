#include <vector>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "Settings/AppSettings.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/Screens.h"

namespace {

TEST(Screens, QtRectanglesFlipAboutThePrimaryScreen) {
  const QRect primary(0, 0, 1920, 1080);
  EXPECT_EQ(Screens::fromQt(primary, primary), Rect(0, 0, 1920, 1080));
  // A top panel of 40 leaves the visible frame at the bottom of the screen.
  EXPECT_EQ(Screens::fromQt(QRect(0, 40, 1920, 1040), primary), Rect(0, 0, 1920, 1040));
  // A bottom panel of 60 lifts it.
  EXPECT_EQ(Screens::fromQt(QRect(0, 0, 1920, 1020), primary), Rect(0, 60, 1920, 1020));
  // A second screen to the right whose top lies 200 below the primary's.
  EXPECT_EQ(Screens::fromQt(QRect(1920, 200, 1280, 800), primary), Rect(1920, 80, 1280, 800));
  // A primary that does not start at the origin is the origin all the same.
  const QRect shifted(100, 50, 800, 600);
  EXPECT_EQ(Screens::fromQt(shifted, shifted), Rect(0, 0, 800, 600));
  EXPECT_EQ(Screens::fromQt(QRect(-700, 0, 800, 650), shifted), Rect(-800, 0, 800, 650));
}

TEST(Screens, RectanglesGoBackToQtAsTheyCame) {
  for (const QRect primary : {QRect(0, 0, 1920, 1080), QRect(100, 50, 800, 600)}) {
    for (const QRect rect : {QRect(1920, 200, 1280, 800), QRect(-700, 0, 800, 650), primary}) {
      EXPECT_EQ(Screens::toQt(Screens::fromQt(rect, primary), primary), QRectF(rect));
    }
  }
  // An alert placed at (510, 503) on a 1440 x 875 primary has its top edge 212 below the top.
  EXPECT_EQ(Screens::toQt(Rect(510, 503, 420, 160), QRect(0, 0, 1440, 875)),
            QRectF(510, 212, 420, 160));
}

TEST(Screens, TheCurrentScreensStartWithThePrimary) {
  const auto screens = Screens::current();
  ASSERT_EQ(screens.size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
  const QRect geometry = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(screens.front().frame, Rect(0, 0, geometry.width(), geometry.height()));
}

TEST(OverlayPlacement, TheDockScreenIsTheFirstWithAGapElseTheFirst) {
  const ScreenInfo plain{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1055)};
  const ScreenInfo bottomDock{Rect(1920, 0, 1280, 800), Rect(1920, 60, 1280, 740)};
  const ScreenInfo leftDock{Rect(-1280, 0, 1280, 800), Rect(-1216, 0, 1216, 800)};
  const ScreenInfo smallGap{Rect(0, 0, 1920, 1080), Rect(0, 8, 1920, 1072)};

  EXPECT_EQ(OverlayPlacement::dockScreen({plain, bottomDock, leftDock}), bottomDock);
  EXPECT_EQ(OverlayPlacement::dockScreen({smallGap, plain}), smallGap);
  EXPECT_EQ(OverlayPlacement::dockScreen({}), std::nullopt);

  EXPECT_EQ(AppSettings::dockDirectionOn({plain, bottomDock}), StripDirection::horizontal);
  EXPECT_EQ(AppSettings::dockDirectionOn({plain, leftDock}), StripDirection::vertical);
  const ScreenInfo rightDock{Rect(0, 0, 1920, 1080), Rect(0, 0, 1856, 1080)};
  EXPECT_EQ(AppSettings::dockDirectionOn({rightDock}), StripDirection::vertical);
  EXPECT_EQ(AppSettings::dockDirectionOn({}), StripDirection::horizontal);
  EXPECT_EQ(AppSettings::dockDirectionOn({plain}), StripDirection::horizontal);
}

}  // namespace
