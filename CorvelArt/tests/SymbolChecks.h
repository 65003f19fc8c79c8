#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>

#include "ArtImages.h"
#include "Symbols/Symbols.h"

// A point of a symbol's design square that its drawing fills or leaves clear.
struct SymbolProbe {
  std::string name;
  QPointF design;
  bool filled;
};

// Each is in the table, drawn more than 10 units wide and inside the design square.
inline void expectInsideDesignSquare(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    ASSERT_TRUE(Symbols::has(name)) << name;
    const QRectF bounds = Symbols::outline(name)->boundingRect();
    EXPECT_GT(bounds.width(), 10) << name;
    EXPECT_TRUE(QRectF(0, 0, Symbols::designSize, Symbols::designSize).contains(bounds)) << name;
  }
}

// Keeps the symbols side by side, large, for a person to judge, and checks the probes.
inline void expectProbes(const std::vector<std::string>& names, const std::string& sheetName,
                         const std::vector<SymbolProbe>& probes) {
  const QColor colour(40, 40, 40);
  QImage sheet = transparentImage(60 * static_cast<int>(names.size()), 60);
  QPainter painter(&sheet);
  for (std::size_t i = 0; i < names.size(); ++i)
    Symbols::paint(painter, names[i], QRectF(60.0 * static_cast<double>(i) + 5, 5, 50, 50),
                   colour);
  painter.end();
  keepPicture(sheet, sheetName);
  for (const SymbolProbe& probe : probes) {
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
