#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>

#include "ArtImages.h"
#include "Symbols/Symbols.h"

namespace {

// The origins' symbols and the remote-control mark, which the name tags show.
const std::vector<std::string> tagSymbols = {"terminal.fill",
                                             "square.stack.3d.up.fill",
                                             "macwindow",
                                             "chevron.left.forwardslash.chevron.right",
                                             "macwindow.on.rectangle",
                                             "antenna.radiowaves.left.and.right"};

TEST(TagSymbols, StayInsideTheDesignSquare) {
  for (const std::string& name : tagSymbols) {
    ASSERT_TRUE(Symbols::has(name)) << name;
    const QRectF bounds = Symbols::outline(name)->boundingRect();
    EXPECT_GT(bounds.width(), 10) << name;
    EXPECT_TRUE(QRectF(0, 0, Symbols::designSize, Symbols::designSize).contains(bounds)) << name;
  }
}

// Large, for a person to judge, and at points that tell each drawing's parts apart.
TEST(TagSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  const QColor colour(40, 40, 40);
  QImage sheet = transparentImage(60 * static_cast<int>(tagSymbols.size()), 60);
  QPainter painter(&sheet);
  for (std::size_t i = 0; i < tagSymbols.size(); ++i)
    Symbols::paint(painter, tagSymbols[i], QRectF(60.0 * static_cast<double>(i) + 5, 5, 50, 50),
                   colour);
  painter.end();
  keepPicture(sheet, "symbols-tags");

  struct Probe {
    std::string name;
    QPointF design;
    bool filled;
  };
  const std::vector<Probe> probes{
      {"terminal.fill", {4, 5}, true},
      {"terminal.fill", {7.1, 8.7}, false},
      {"terminal.fill", {12.4, 13}, false},
      {"square.stack.3d.up.fill", {10, 6}, true},
      {"square.stack.3d.up.fill", {10, 16.8}, true},
      {"macwindow", {10, 12}, false},
      {"macwindow", {2.2, 12}, true},
      {"chevron.left.forwardslash.chevron.right", {10, 10}, true},
      {"chevron.left.forwardslash.chevron.right", {6, 10}, false},
      {"macwindow.on.rectangle", {8, 14}, false},
      {"macwindow.on.rectangle", {18.4, 5}, true},
      {"antenna.radiowaves.left.and.right", {10, 8}, true},
      {"antenna.radiowaves.left.and.right", {4, 8}, false},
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
