#pragma once

#include <vector>

#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Drawing/CharacterArt.h"
#include "Drawing/CharacterDrawing.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Shapes/Shapes.h"

// A small stand-in for a dessert: a filled, inked, turning body from x 46 to 94 and y 56 to the
// ground at 112, and a line-only stalk standing out of its top.
class TestArt final : public CharacterArt {
 public:
  static constexpr std::uint32_t bodyHex = 0xFFE08A;
  static constexpr std::uint32_t stalkHex = 0x22A463;

  std::string_view name() const override { return "test"; }
  std::uint32_t skin() const override { return bodyHex; }
  QPointF faceCenter() const override { return {70, 84}; }
  double ground() const override { return ground_; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override {
    asked.push_back({deepSleep, t});
    std::vector<CharacterPiece> made = {
        {continuousRoundedRect(QRectF(46, 56, 48, 56), 20), bodyHex, true, std::nullopt, 0, true},
        {Shapes::svg("M70 56 L70 40"), std::nullopt, false, stalkHex, 3, false},
    };
    made.insert(made.end(), extra.begin(), extra.end());
    return made;
  }

  explicit TestArt(double ground = 112) : ground_(ground) {}

  // Pieces painted after the two above.
  std::vector<CharacterPiece> extra;
  // Every question for pieces, in order.
  struct Asked {
    bool deepSleep;
    double t;
  };
  mutable std::vector<Asked> asked;

 private:
  double ground_;
};

// Box units to image pixels: one unit is one pixel at ratio 1, with 16 units of margin.
inline constexpr double margin = 16;

// One frame into a transparent 172 × 172 image.
inline QImage frame(const CharacterDrawing& drawing, double ratio = 1) {
  QImage image = transparentImage(172, 172, ratio);
  QPainter painter(&image);
  painter.translate(margin, margin);
  drawing.draw(painter);
  painter.end();
  return image;
}

// The pixel under a point of the box.
inline QColor at(const QImage& image, QPointF box) {
  return image.pixelColor(static_cast<int>(box.x() + margin), static_cast<int>(box.y() + margin))
      .toRgb();
}
