#include <vector>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "FakeScreenSource.h"
#include "Platform/QtScreenSource.h"
#include "Platform/Screens.h"
#include "Settings/AppSettings.h"
#include "SignalCount.h"
#include "Strip/OverlayPlacement.h"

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

TEST(Screens, ConversionsGoBothWaysExactly) {
  const QRect primary(1280, 0, 1920, 1080);
  const QRect second(0, 200, 1280, 1024);
  EXPECT_EQ(Screens::fromQt(primary, primary), Rect(0, 0, 1920, 1080));
  EXPECT_EQ(Screens::fromQt(second, primary), Rect(-1280, -144, 1280, 1024));
  EXPECT_EQ(Screens::toQt(Rect(-1280, -144, 1280, 1024), primary), QRectF(second));
  EXPECT_EQ(Screens::toQt(Rect(0, 0, 1920, 1080), primary), QRectF(primary));
  // A panel frame of whole points comes back as the same integer rectangle.
  const Rect panel(500, 56, 440, 156);
  EXPECT_EQ(Screens::fromQt(Screens::toQt(panel, primary).toRect(), primary), panel);

  EXPECT_EQ(Screens::fromQt(QPointF(1380, 1070), primary), (Point{100, 10}));
  EXPECT_EQ(Screens::toQt(Point{100, 10}, primary), QPointF(1380, 1070));
  EXPECT_EQ(Screens::fromQt(QPointF(100, 1070), QRect(0, 0, 1920, 1080)), (Point{100, 10}));
  EXPECT_EQ(Screens::fromQt(QPointF(10.5, 1224), primary), (Point{-1269.5, -144}));
  const Point toast{-700.25, 33.5};
  EXPECT_EQ(Screens::fromQt(Screens::toQt(toast, primary), primary), toast);
}

TEST(Screens, AScreenIsKnownByItsMonitorElseItsConnector) {
  struct Case {
    const char *manufacturer, *model, *serial, *name;
    std::optional<std::string> id;
  };
  const std::vector<Case> cases = {
      {"DEL", "U2720Q", "ABC123", "DP-1", "DEL|U2720Q|ABC123"},
      {"DEL", "U2720Q", "", "DP-1", "DEL|U2720Q|"},
      {"", "", "7", "DP-1", "||7"},
      {"", "", "", "DP-1", "DP-1"},
      {"", "", "", "", std::nullopt},
  };
  for (const Case& each : cases)
    EXPECT_EQ(Screens::id(each.manufacturer, each.model, each.serial, each.name), each.id)
        << each.name;
}

TEST(Screens, TheCurrentScreensStartWithThePrimary) {
  const auto screens = Screens::current();
  ASSERT_EQ(screens.size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
  const QScreen& primary = *QGuiApplication::primaryScreen();
  const QRect geometry = primary.geometry();
  EXPECT_EQ(screens.front().frame, Rect(0, 0, geometry.width(), geometry.height()));
  EXPECT_EQ(screens.front().visibleFrame, Screens::fromQt(primary.availableGeometry(), geometry));
  EXPECT_EQ(screens.front().id, Screens::id(primary));
  const QString name = primary.name();
  if (primary.manufacturer().isEmpty() && primary.model().isEmpty() &&
      primary.serialNumber().isEmpty()) {
    EXPECT_EQ(screens.front().id,
              name.isEmpty() ? std::nullopt : std::optional(name.toStdString()));
  }
}

TEST(QtScreenSource, ListsTheApplicationsScreensAndSignalsOncePerBurst) {
  QtScreenSource source;
  EXPECT_EQ(source.screens(), Screens::current());
  SignalCount changes(&source, &ScreenSource::changed);
  QScreen* screen = QGuiApplication::primaryScreen();
  emit screen->geometryChanged(screen->geometry());
  emit screen->availableGeometryChanged(screen->availableGeometry());
  EXPECT_EQ(changes.count(), 0) << "not before the burst is over";
  QCoreApplication::processEvents();
  EXPECT_EQ(changes.count(), 1);
  emit screen->availableGeometryChanged(screen->availableGeometry());
  QCoreApplication::processEvents();
  EXPECT_EQ(changes.count(), 2);
}

TEST(OverlayPlacement, TheDockScreenIsTheFirstWithAGapElseTheFirst) {
  const ScreenInfo plain{std::nullopt, Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1055)};
  const ScreenInfo bottomDock{std::nullopt, Rect(1920, 0, 1280, 800), Rect(1920, 60, 1280, 740)};
  const ScreenInfo leftDock{std::nullopt, Rect(-1280, 0, 1280, 800), Rect(-1216, 0, 1216, 800)};
  const ScreenInfo smallGap{std::nullopt, Rect(0, 0, 1920, 1080), Rect(0, 8, 1920, 1072)};

  EXPECT_EQ(OverlayPlacement::dockScreen({plain, bottomDock, leftDock}), bottomDock);
  EXPECT_EQ(OverlayPlacement::dockScreen({smallGap, plain}), smallGap);
  EXPECT_EQ(OverlayPlacement::dockScreen({}), std::nullopt);

  EXPECT_EQ(AppSettings::dockDirectionOn({plain, bottomDock}), StripDirection::horizontal);
  EXPECT_EQ(AppSettings::dockDirectionOn({plain, leftDock}), StripDirection::vertical);
  const ScreenInfo rightDock{std::nullopt, Rect(0, 0, 1920, 1080), Rect(0, 0, 1856, 1080)};
  EXPECT_EQ(AppSettings::dockDirectionOn({rightDock}), StripDirection::vertical);
  EXPECT_EQ(AppSettings::dockDirectionOn({}), StripDirection::horizontal);
  EXPECT_EQ(AppSettings::dockDirectionOn({plain}), StripDirection::horizontal);
}

// The strip's stored screen while it is unplugged, and once it is back.
TEST(ScreenSource, AnUnpluggedStripScreenGivesWayToTheDocksAndComesBack) {
  const ScreenInfo laptop{"eDP-1", Rect(0, 0, 1440, 900), Rect(0, 70, 1440, 805)};
  const ScreenInfo monitor{"DEL|U2720Q|7", Rect(1440, 0, 2560, 1440), Rect(1440, 0, 2560, 1415)};
  FakeScreenSource source;
  SignalCount changes(&source, &ScreenSource::changed);
  const std::optional<std::string> stored = "DEL|U2720Q|7";
  const auto stripScreen = [&] {
    return OverlayPlacement::stripScreen(stored, source.screens())
        .value_or(OverlayPlacement::dockScreen(source.screens()).value_or(ScreenInfo{}));
  };

  source.set({laptop, monitor});
  EXPECT_EQ(stripScreen(), monitor);
  source.set({laptop});
  EXPECT_EQ(stripScreen(), laptop);
  source.set({laptop, monitor});
  EXPECT_EQ(stripScreen(), monitor);
  EXPECT_EQ(changes.count(), 3);
}

}  // namespace
