#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Map/MapPaths.h"
#include "MapImages.h"

namespace {

constexpr std::uint32_t ink = 0x3B2A33;
constexpr std::uint32_t workshopWall = 0xF6E7CC;
constexpr std::uint32_t lit = 0xFFE27A;
constexpr std::uint32_t garden = 0xDFF0D2;
constexpr std::uint32_t jet = 0x6FB8F0;

MapPainter painter(int busy, bool reduceMotion) { return mapPainter(5, busy, reduceMotion); }

// A band alone in building-local points, at twice the resolution.
QImage band(const MapPainter& map, void (MapPainter::*operation)(QPainter&) const) {
  return paintedAlone(
      250, 62, [&](QPainter& p) { (map.*operation)(p); }, 2);
}

TEST(MapPaths, WriteTheirNumbersAsPathTextsDo) {
  EXPECT_EQ(MapPaths::windowBars(22), "M43.0 8L43.0 38M22.0 23L64.0 23");
  EXPECT_EQ(MapPaths::windowBars(184), "M205.0 8L205.0 38M184.0 23L226.0 23");
  EXPECT_EQ(MapPaths::workshopLampShade(72), "M66.0 18L78.0 18L75.0 13L69.0 13Z");
  EXPECT_EQ(MapPaths::pennant(20, 9), "M20.0 9.0L25.0 18.0L30.0 10.0Z");
  EXPECT_EQ(MapPaths::dormLampShade(58, 18), "M60.0 32.0L66.0 32.0L64.5 28.0L61.5 28.0Z");
  EXPECT_EQ(MapPaths::paperLines(80.5, 164.25), "M82.5 167.75L87.5 167.75M82.5 171.75L87.5 171.75");
  // Never an exponent, whose letter would end the number.
  EXPECT_EQ(MapPaths::paperLines(1e-7, 0),
            "M2.0000001 3.5L7.0000001 3.5M2.0000001 7.5L7.0000001 7.5");
}

TEST(WorkshopBand, LightsItsLampsByBusyLevelAndPaintsStillEffectsOnlyWithReducedMotion) {
  struct Case {
    int busy;
    bool reduceMotion;
    std::uint32_t shade;
    double halo;  // 0 for none
    bool steam;
  };
  const std::vector<Case> cases{
      {0, false, 0xCFC6B8, 0, false}, {0, true, 0xCFC6B8, 0, false}, {1, false, lit, 0, false},
      {1, true, lit, 0.35, true},     {2, false, lit, 0, false},     {2, true, lit, 0.6, true},
  };
  for (const Case& c : cases) {
    const QImage image = band(painter(c.busy, c.reduceMotion), &MapPainter::workshopBand);
    const std::string at = std::to_string(c.busy) + (c.reduceMotion ? " still" : " moving");
    // Each lamp's shade, and a point inside its halo's circle beside the shade.
    for (const auto& [x, beside] : {std::pair{72.0, 8.0}, std::pair{176.0, -8.0}}) {
      EXPECT_TRUE(near(pixel(image, x, 16), rgb(c.shade), 1)) << at;
      const QColor halo =
          c.halo > 0 ? over(rgb(workshopWall), rgb(lit, c.halo)) : rgb(workshopWall);
      EXPECT_TRUE(near(pixel(image, x + beside, 24), halo, 1)) << at << " " << x;
    }
    const QColor steam = pixel(image, 233.1, 23.6);
    if (c.steam)
      EXPECT_TRUE(near(steam, over(rgb(workshopWall), rgb(0xFFFFFF, 0.9)), 2)) << at;
    else
      EXPECT_TRUE(near(steam, rgb(workshopWall), 0)) << at;
  }
}

TEST(WorkshopBand, PaintsItsWallWindowsAndShelf) {
  const QImage image = band(painter(1, false), &MapPainter::workshopBand);
  struct Case {
    QPointF point;
    std::uint32_t colour;
  };
  for (const Case& c : std::vector<Case>{
           {{30, 15}, 0xBFE3FF},   // a pane of the first window
           {{43.2, 15}, ink},      // its upright bar
           {{200, 30}, 0xBFE3FF},  // the second window
           {{205.2, 30}, ink},
           {{100, 21}, 0xA7754A},  // the shelf
           {{93, 14}, 0xFFD27A},   // the first jar
           {{138, 15}, 0x7FA7E0},  // the first book
           {{2, 45}, 0xC9A777},    // the skirting
           {{2, 55}, 0xE2C79C},    // the floor strip
           {{233, 35}, 0xD6407A},  // the pot
           {{233, 41}, 0xFFFFFF},  // its label
           {{10, 46}, 0xD9825B},   // the plant pot
           {{14, 28}, 0x8FD18F},   // its second leaf
           {{240, 10}, workshopWall},
       })
    EXPECT_TRUE(near(pixel(image, c.point.x(), c.point.y()), rgb(c.colour), 1))
        << c.point.x() << "," << c.point.y();
}

TEST(PlazaBand, ShowsItsJetAtRestOnlyWithReducedMotion) {
  for (const bool reduceMotion : {false, true}) {
    const QImage image = band(painter(0, reduceMotion), &MapPainter::plazaBand);
    // The jet's left end, under its round cap.
    EXPECT_TRUE(near(pixel(image, 108.1, 32.1), reduceMotion ? rgb(jet) : rgb(garden), 1))
        << reduceMotion;
    // The first pennant, the trees and the lamp globes.
    EXPECT_TRUE(near(pixel(image, 25, 12.3), rgb(0xFF8FB8), 1));
    EXPECT_TRUE(near(pixel(image, 22, 30), rgb(0x7CC47F), 1));
    EXPECT_TRUE(near(pixel(image, 22, 50), rgb(0xA7754A), 1));
    EXPECT_TRUE(near(pixel(image, 180.5, 20), rgb(0xFFE27A), 1));
    EXPECT_TRUE(near(pixel(image, 67.5, 40), rgb(ink), 1));
    EXPECT_TRUE(near(pixel(image, 100, 50), rgb(0x9FD3FF), 1));
    EXPECT_TRUE(near(pixel(image, 124, 40), rgb(0xE8EEF5), 1));
  }
}

TEST(PlazaBand, LiftsItsJetOnlyWhenAsked) {
  const QImage lifted = paintedAlone(
      250, 62, [](QPainter& p) { mapPainter(5).fountainSpout(p, 2); }, 2);
  EXPECT_TRUE(near(pixel(lifted, 108.1, 30.1), rgb(jet), 1));
  EXPECT_EQ(pixel(lifted, 108.1, 32.6).alpha(), 0);
}

TEST(DormBand, LooksTheSameWhateverTheBusyLevelAndMotion) {
  const QImage calm = band(painter(0, false), &MapPainter::dormBand);
  EXPECT_EQ(calm, band(painter(2, true), &MapPainter::dormBand));
  struct Case {
    QPointF point;
    std::uint32_t colour;
  };
  for (const Case& c : std::vector<Case>{
           {{128, 24}, 0xFFE9A8},   // the crescent
           {{140, 19}, 0x24203D},   // the moon's cut
           {{106, 14}, 0xFFFFFF},   // a star
           {{120, 35}, 0x24203D},   // the pane
           {{96.5, 20}, 0x2B2545},  // the window's frame
           {{20, 12}, 0xFFE27A},    // the bulbs
           {{70, 15}, 0x9FD3FF},
           {{19.5, 29.5}, 0xFF9BB8},  // a book in the bookcase
           {{40, 42}, 0x6B5A9A},
           {{211.5, 40}, 0x2B2545},  // the lamp stand
           {{211.5, 22}, 0xFFE27A},  // the lamp shade
           {{240, 55}, 0x3F3762},
           {{240, 30}, 0x4A4170},
       })
    EXPECT_TRUE(near(pixel(calm, c.point.x(), c.point.y()), rgb(c.colour), 1))
        << c.point.x() << "," << c.point.y();
}

}  // namespace
