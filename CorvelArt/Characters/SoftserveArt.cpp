/*
 * Assembles the cone and cream from pieces built once, and in deep sleep adds a drip whose length
 * depends on the time. That drip is the one part rebuilt on each call.
 */
#include "Characters/SoftserveArt.h"

#include <array>

#include <QTransform>

#include "Characters/ArtShapes.h"
#include "Motion/Motion.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

const QPainterPath& SoftserveArt::drip() {
  static const QPainterPath made = Shapes::svg("M84 83 Q84 98 89 98 Q94 98 92 83 Z");
  return made;
}

QPainterPath SoftserveArt::stretchedDrip(double t) {
  static constexpr std::array<Keyframe, 3> stretch = {{{0, 1.0}, {0.5, 1.5}, {1.0, 1.0}}};
  // At the 1.5 keyframe the drip's lower end moves from y 98 to 83 + 15 * 1.5 = 105.5.
  const double s = Motion::value(Motion::phase(t, 4.6), stretch, true);
  // The last call applies first: the top goes to the origin, so scaling leaves it attached to the
  // cream.
  return QTransform().translate(88, 83).scale(1, s).translate(-88, -83).map(drip());
}

std::vector<CharacterPiece> SoftserveArt::pieces(bool deepSleep, double t) const {
  static const std::array<CharacterPiece, 4> below = {
      inked(Shapes::svg("M48 82 L70 128 L92 82 Z"), 0xF2B866, false),
      line(Shapes::svg("M56 88 L80 114 M66 84 L86 104 M84 88 L62 114 M74 84 L56 102"), 0xC98A3A,
           2.4, false),
      inked(Shapes::svg("M40 84 Q36 74 46 64 Q50 50 60 44 Q70 38 72 24 Q76 36 86 40 Q98 46 96 60 "
                        "Q104 70 100 84 Z"),
            0xFFD0E0, true),
      inkLine(Shapes::svg("M46 64 Q70 72 96 60 M60 44 Q74 50 86 40"), true),
  };
  static const CharacterPiece shine = line(Shapes::svg("M50 52 Q54 47 60 47"), 0xFFF0F5, 4, true);
  // Copied, since the drip has to come after the cream but before the shine.
  std::vector<CharacterPiece> made(below.begin(), below.end());
  if (deepSleep) made.push_back(inked(stretchedDrip(t), 0xFFD0E0, true));
  made.push_back(shine);
  return made;
}
