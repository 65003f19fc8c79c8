/*
 * Paints a square tile with initials, a ring and an optional dot, in colours that ease from one
 * state's set to another's. The tile keeps no clock: the caller passes the art time and the
 * transition to both painting and scheduling, and the same running test decides in each whether
 * colours still move. Corner radius, initials and dot scale with the tile's size, while the ring,
 * the dot's border and its overhang stay fixed.
 */
#include "Tiles/SeriousTile.h"

#include <algorithm>

#include "Characters/Initials.h"
#include "Motion/TimelineMode.h"
#include "Motion/UnitBezier.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/InsideBorder.h"
#include "Paint/ShadowLayer.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Text/ArtFonts.h"
#include "Text/TextLine.h"

namespace {

constexpr std::uint32_t shadowHex = 0x0F172A;
constexpr double shadowOpacity = 0.08;
constexpr double shadowRadius = 1;
constexpr double ringWidth = 1;
constexpr double dotBorder = 2;
constexpr double dotOverhang = 3;

}  // namespace

double SeriousTile::Transition::progress(double t) const {
  // The share of the duration that has passed is eased: 0.1 s after the start, the curve is read
  // at 0.5.
  return UnitBezier::easeInOut().value((t - start) / duration);
}

SeriousTile::Colours SeriousTile::Colours::of(const CorvelState& state) {
  return {SeriousPalette::tile(state), SeriousPalette::ring(state), SeriousPalette::ink(state),
          Palette::dot(state)};
}

// In proportion a tile of 44 has a dot of 12; one of 22 would get 6, so the floor of 8 applies.
double SeriousTile::dotDiameter() const { return std::max(12 * size / 44, 8.0); }

QRectF SeriousTile::dotRect() const {
  const double d = dotDiameter();
  // Placed by its right edge, so the overhang stays 3 at any diameter: on a tile of 44 the dot
  // spans 35 to 47 across.
  return {size + dotOverhang - d, -dotOverhang, d, d};
}

SeriousTile::Colours SeriousTile::colours(const std::optional<Transition>& transition,
                                          double t) const {
  const Colours to = Colours::of(state);
  // Without a transition, or from 0.2 s after its start, the state's own colours are returned
  // unmixed, so a finished transition may stay in the caller's hands.
  if (!transition || !transition->isRunning(t)) return to;
  const Colours from = Colours::of(transition->from);
  const double p = transition->progress(t);
  return {Colour::mixed(from.fill, to.fill, p), Colour::mixed(from.ring, to.ring, p),
          Colour::mixed(from.ink, to.ink, p), Colour::mixed(from.dot, to.dot, p)};
}

void SeriousTile::paint(QPainter& painter, QPointF topLeft, double t,
                        const std::optional<Transition>& transition, Surface surface) const {
  const Colours now = colours(transition, t);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(topLeft);
  const QRectF square(0, 0, size, size);
  // The fill, ring and initials go to the shadow layer as one drawing; the dot is painted after
  // it, on top of the square and outside that group.
  ShadowLayer::paint(
      painter, square,
      [&](QPainter& group) {
        group.fillPath(continuousRoundedRect(square, cornerRadius()), now.fill);
        InsideBorder::roundedRect(group, square, cornerRadius(), now.ring, ringWidth);
        drawTextLine(
            group, Initials::of(name),
            ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::bold, initialsSize()),
            now.ink, square, Qt::AlignCenter);
      },
      Colour::srgb(shadowHex, shadowOpacity), shadowRadius, QPointF(0, 1), surface);
  if (showsDot) InsideBorder::dot(painter, dotRect(), now.dot, QColor(Qt::white), dotBorder);
  painter.restore();
}

std::optional<double> SeriousTile::nextUpdate(const ArtEnvironment& environment,
                                              const std::optional<Transition>& transition,
                                              double after, double frameInterval) {
  // No further frame is asked for once the colours have settled, so a finished transition does not
  // keep the timeline running.
  if (!transition || !transition->isRunning(after)) return std::nullopt;
  return TimelineMode::playing(environment).nextUpdate(after, frameInterval);
}

// The label is always the serious theme's, whatever theme is in use elsewhere.
std::string SeriousTile::accessibilityText(const std::string& name, const CorvelState& state,
                                           const Localizer& localizer) {
  return name + ", " + state.label(localizer, AppTheme::serious);
}
