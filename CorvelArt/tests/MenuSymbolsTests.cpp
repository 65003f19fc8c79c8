#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>

#include "ArtImages.h"
#include "Symbols/Symbols.h"

namespace {

// The menu bar's check marks and the update offer's sparkles.
const std::vector<std::string> menuSymbols = {"checkmark.square.fill", "square", "sparkles"};

TEST(MenuSymbols, StayInsideTheDesignSquare) {
  for (const std::string& name : menuSymbols) {
    ASSERT_TRUE(Symbols::has(name)) << name;
    const QRectF bounds = Symbols::outline(name)->boundingRect();
    EXPECT_GT(bounds.width(), 10) << name;
    EXPECT_TRUE(QRectF(0, 0, Symbols::designSize, Symbols::designSize).contains(bounds)) << name;
  }
}

TEST(MenuSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  const QColor colour(40, 40, 40);
  QImage sheet = transparentImage(60 * static_cast<int>(menuSymbols.size()), 60);
  QPainter painter(&sheet);
  for (std::size_t i = 0; i < menuSymbols.size(); ++i)
    Symbols::paint(painter, menuSymbols[i], QRectF(60.0 * static_cast<double>(i) + 5, 5, 50, 50),
                   colour);
  painter.end();
  keepPicture(sheet, "symbols-menu");

  struct Probe {
    std::string name;
    QPointF design;
    bool filled;
  };
  const std::vector<Probe> probes{
      {"checkmark.square.fill", {4, 4}, true},
      {"checkmark.square.fill", {16, 16}, true},
      {"checkmark.square.fill", {8.9, 12.9}, false},
      {"square", {3, 10}, true},
      {"square", {10, 10}, false},
      {"sparkles", {8.4, 11.2}, true},
      {"sparkles", {15.2, 4.8}, true},
      {"sparkles", {3, 3}, false},
  };
  for (const Probe& probe : probes) {
    const QImage image = Symbols::image(probe.name, 40, colour);
    const QColor pixel = image.pixelColor((probe.design * 2).toPoint());
    if (probe.filled)
      EXPECT_GT(pixel.alpha(), 200)
          << probe.name << " " << probe.design.x() << "," << probe.design.y();
    else
      EXPECT_LT(pixel.alpha(), 30)
          << probe.name << " " << probe.design.x() << "," << probe.design.y();
  }
}

}  // namespace
