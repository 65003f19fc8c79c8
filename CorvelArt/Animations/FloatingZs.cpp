/*
 * Derives three staggered letters from one progress value and draws them as text that fades while
 * it rises. Lengths scale with the character's size.
 */
#include "Animations/FloatingZs.h"

#include <algorithm>

#include "Palette/Palette.h"
#include "Text/ArtFonts.h"
#include "Text/TextLine.h"

namespace FloatingZs {

std::array<Letter, 3> layout(double progress, double size, bool still) {
  constexpr std::array<std::string_view, 3> texts = {"z", "Z", "z"};
  const double u = size / 100;
  std::array<Letter, 3> made;
  for (std::size_t index = 0; index < made.size(); ++index) {
    const double i = static_cast<double>(index);
    // Each letter starts 0.15 of the progress after the one before.
    const double m = std::clamp((progress - 0.15 * i) / (1 - 0.15 * i), 0.0, 1.0);
    // Still pins the drift at 0.3, while the fade keeps following m. At progress 0.5 the third
    // letter has m = 0.2 / 0.7, about 0.29, and opacity 0.71.
    const double o = still ? 0.3 : m;
    // Before its turn a letter has m = 0 and must be hidden, as 1 − m would show it in full.
    made[index] = {
        texts[index], (11 + 3 * i) * u, m == 0 ? 0 : 1 - m,
        QPointF((18 + 9 * i) * u + 6 * o * u, -0.32 * size - 5 * i * u - 0.35 * size * o)};
  }
  return made;
}

void paint(QPainter& painter, QPointF centre, double progress, double size, bool still) {
  for (const Letter& letter : layout(progress, size, still)) {
    if (letter.opacity <= 0 || letter.fontSize <= 0) continue;
    painter.save();
    painter.setOpacity(painter.opacity() * letter.opacity);
    const QPointF at = centre + letter.offset;
    // A box wide enough for the letter, centred on its point.
    const double reach = letter.fontSize * 2;
    drawTextLine(
        painter, letter.text,
        ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::heavy, letter.fontSize),
        Palette::ink(), QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach),
        Qt::AlignCenter);
    painter.restore();
  }
}

}  // namespace FloatingZs
