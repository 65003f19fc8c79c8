/*
 * Paints one animated badge, chosen by the state's kind, from the art time alone. Each moving
 * element turns the time into a phase of its own cycle, looks up keyframes with it and sets the
 * painter's transform or opacity inside a save and restore. Discs, drop, steam and pill go through
 * one sticker routine that lays a white border and shadow under the colours; the cloud builds the
 * same look itself, and the sleep letters have a border without a shadow. Paint order is stacking
 * order.
 */
#include "Badges/BadgeDrawing.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "Motion/Motion.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/RoundPen.h"
#include "Paint/ShadowLayer.h"
#include "Paint/StrokeOutlines.h"
#include "Paint/TransparencyLayer.h"
#include "Palette/Palette.h"
#include "Shapes/Shapes.h"
#include "Text/GlyphPaths.h"

namespace {

using Track = std::span<const Keyframe>;

constexpr double sleepPeriod = 3;

// A delay makes an element run that many seconds behind: with a delay of 0.4, t = 2 gives the
// phase that t = 1.6 gives without one.
double phase(double t, double period, double delay = 0) { return Motion::phase(t - delay, period); }

QPainterPath circle(QPointF centre, double radius) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addEllipse(centre, radius, radius);
  return path;
}

// Needs at least one point, since the first is read unconditionally.
QPainterPath polyline(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.moveTo(*points.begin());
  for (auto p = points.begin() + 1; p != points.end(); ++p) path.lineTo(*p);
  return path;
}

// Rotates by `degrees` and scales by `scale` about `centre`.
void about(QPainter& painter, QPointF centre, double degrees, double scale) {
  painter.translate(centre);
  painter.rotate(degrees);
  painter.scale(scale, scale);
  painter.translate(-centre);
}

void strokeInk(QPainter& painter, const QPainterPath& path, const QColor& ink, double width) {
  painter.strokePath(path, roundPen(ink, width));
}

constexpr std::array<Keyframe, 3> pulse = {{{0, 1}, {0.5, 1.06}, {1, 1}}};
// Ends at 90 rather than back at 0: a four-pointed spark looks the same after a quarter turn, so
// the wrap does not show.
constexpr std::array<Keyframe, 3> sparkTurn = {{{0, 0}, {0.5, 45}, {1, 90}}};
constexpr std::array<Keyframe, 3> sparkScale = {{{0, 0.45}, {0.5, 1}, {1, 0.45}}};

struct Letter {
  std::string_view text;
  double size;
};

// Ordered from the lowest letter to the topmost. Other kinds get an empty list, which draws
// nothing.
std::vector<Letter> lettersOf(CorvelState::Kind kind) {
  switch (kind) {
    case CorvelState::Kind::drowsy:
      return {{"z", 25}};
    case CorvelState::Kind::asleep:
      return {{"z", 18}, {"Z", 25}};
    case CorvelState::Kind::deepSleep:
      return {{"Z", 19}, {"z", 16}, {"Z", 24}};
    default:
      return {};
  }
}

}  // namespace

// Puff 1 runs a second behind puff 0, half the 2 s cycle, so one is rising as the other starts
// anew. Halfway up, e = 0.5 gives y = 22 and radius 4.25.
BadgeDrawing::Disc BadgeDrawing::smokePuff(double t, int k) {
  static constexpr std::array<Keyframe, 3> fade = {{{0, 0}, {0.25, 0.9}, {1, 0}}};
  const double e = phase(t, 2, k);
  return {{10 + 5.0 * k, 30 - 16 * e}, 3 + 2.5 * e, 1, Motion::value(e, fade, false)};
}

// The scale is kept apart from the radius because it is applied to the painter, which thickens the
// line as well: at 1.6 the radius is 22.4 and the 3.2 stroke 5.12.
BadgeDrawing::Disc BadgeDrawing::attentionRing(double t) {
  static constexpr std::array<Keyframe, 2> grow = {{{0, 0.8}, {1, 1.6}}};
  static constexpr std::array<Keyframe, 2> fade = {{{0, 0.85}, {1, 0}}};
  const double p = phase(t, 1.25);
  return {{38, 18}, 14, Motion::value(p, grow, false), Motion::value(p, fade, false)};
}

// The dots light up 0.2 s after one another, left to right. From 0.6 of the cycle on, each rests
// at its dim level.
BadgeDrawing::Disc BadgeDrawing::busyDot(double t, int k) {
  static constexpr std::array<Keyframe, 4> blink = {{{0, 0.3}, {0.3, 1}, {0.6, 0.3}, {1, 0.3}}};
  return {{27 + 9.0 * k, 15}, 2.7, 1, Motion::value(phase(t, 1.2, 0.2 * k), blink, true)};
}

// Falls from y = 14 to 28. It is invisible at both ends of the cycle, which hides the jump back to
// the top.
BadgeDrawing::Disc BadgeDrawing::droplet(double t) {
  static constexpr std::array<Keyframe, 4> fade = {{{0, 0}, {0.2, 1}, {0.8, 1}, {1, 0}}};
  const double q = phase(t, 1.6, 0.4);
  return {{17, 14 + 14 * q}, 3.6, 1, Motion::value(q, fade, false)};
}

void BadgeDrawing::draw(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (state.kind()) {
    case CorvelState::Kind::trouble:
      trouble(painter);
      break;
    case CorvelState::Kind::needsAttention:
      needsAttention(painter);
      break;
    case CorvelState::Kind::scheduled:
      scheduled(painter);
      break;
    case CorvelState::Kind::longRunning:
      longRunning(painter);
      break;
    case CorvelState::Kind::working:
      working(painter);
      break;
    case CorvelState::Kind::newFriend:
      newFriend(painter);
      break;
    case CorvelState::Kind::done:
      done(painter);
      break;
    case CorvelState::Kind::drowsy:
    case CorvelState::Kind::asleep:
    case CorvelState::Kind::deepSleep:
      sleepLetters(painter);
      break;
    case CorvelState::Kind::unknown:
      break;
  }
  painter.restore();
}

// Borders are all painted before the first coloured piece, in one shadowed layer. They merge into
// a single silhouette that way, and no border covers a neighbour's colours.
void BadgeDrawing::sticker(QPainter& painter, std::span<const Piece> pieces) const {
  // A faded-out element shows nothing; its shadow layer would cost a blur all the same.
  if (painter.opacity() <= 0) return;
  // The outline is given in points, so dividing by the unit keeps its width the same at each badge
  // size: 4.5 points are 2.25 design units at unit 2.
  const double o = Palette::stickerOutline / unit;
  QRectF bounds;
  double widest = 0;
  for (const Piece& piece : pieces) {
    bounds |= piece.path.boundingRect();
    // A stroke is centred on its path, so the border has to be added on both sides. For a 3.2 line
    // and o = 2.25 the white stroke is 7.7 wide, which leaves 2.25 showing outside the line.
    widest = std::max(widest, piece.lineWidth + 2 * o);
  }
  // The bounds cover the bare paths only; half the widest stroke and one unit of margin make room
  // for the border.
  const double reach = widest / 2 + 1;
  ShadowLayer::paint(
      painter, bounds.adjusted(-reach, -reach, reach, reach),
      [&](QPainter& layer) {
        for (const Piece& piece : pieces) {
          // An outline-only piece must stay unfilled here too, or the area enclosed by its open
          // curve would turn white.
          if (piece.fill) layer.fillPath(piece.path, Qt::white);
          StrokeOutlines::stroke(layer, piece.path, Qt::white, piece.lineWidth + 2 * o);
        }
      },
      Palette::stickerShadow(), Palette::stickerShadowRadius / unit,
      {0, Palette::stickerShadowY / unit}, surface);
  for (const Piece& piece : pieces) {
    if (piece.fill) painter.fillPath(piece.path, *piece.fill);
    if (piece.lineWidth > 0)
      StrokeOutlines::stroke(painter, piece.path, piece.lineColor, piece.lineWidth);
  }
}

void BadgeDrawing::trouble(QPainter& painter) const {
  // The puffs come first, so the cloud covers them, and they stay outside its pulse.
  for (int k = 0; k < 2; ++k) {
    const Disc puff = smokePuff(t, k);
    painter.save();
    painter.setOpacity(puff.opacity);
    const QPainterPath path = circle(puff.centre, puff.radius);
    painter.fillPath(path, Palette::smokeLight());
    painter.strokePath(path, roundPen(Palette::steam(), 2));
    painter.restore();
  }
  static constexpr std::array<std::pair<QPointF, double>, 4> cloud = {
      {{{28, 22}, 8}, {{36, 14}, 10}, {{46, 20}, 8.5}, {{37, 25}, 9}}};
  const double o = Palette::stickerOutline / unit;
  painter.save();
  // The pivot lies low in the cloud, so the pulse swells it mostly upwards.
  about(painter, {37, 30}, 0, Motion::value(phase(t, 1.6), pulse, true));
  QRectF bounds;
  for (const auto& [centre, radius] : cloud)
    bounds |= circle(centre, radius + 1.6 + o).boundingRect();
  // The 1.6 is half the 3.2 ink line, so the white reaches o beyond the line's outer edge: with o
  // = 2.25 the circle of radius 10 gets a white disc of 13.85.
  ShadowLayer::paint(
      painter, bounds.adjusted(-1, -1, 1, 1),
      [&](QPainter& layer) {
        for (const auto& [centre, radius] : cloud)
          layer.fillPath(circle(centre, radius + 1.6 + o), Qt::white);
      },
      Palette::stickerShadow(), Palette::stickerShadowRadius / unit,
      {0, Palette::stickerShadowY / unit}, surface);
  // All outlines go down before any fill. The fills then cover the lines where circles overlap,
  // and the inner half of each line, leaving one contour round the whole cloud. A single loop
  // doing both would leave ink arcs across it.
  for (const auto& [centre, radius] : cloud) strokeInk(painter, circle(centre, radius), ink, 3.2);
  for (const auto& [centre, radius] : cloud)
    painter.fillPath(circle(centre, radius), Palette::smoke());
  strokeInk(painter, polyline({{37, 11.5}, {37, 19.5}}), ink, 4.2);
  painter.fillPath(circle({37, 25.5}, 2.5), ink);
  painter.restore();
}

void BadgeDrawing::needsAttention(QPainter& painter) const {
  static constexpr std::array<Keyframe, 5> sway = {
      {{0, 0}, {0.2, -8}, {0.35, 6}, {0.55, 0}, {1, 0}}};
  static constexpr std::array<Keyframe, 5> bounce = {
      {{0, 1}, {0.2, 1.14}, {0.35, 1}, {0.55, 1}, {1, 1}}};
  // Sway and bounce share this phase, and the ring has the same period, so each swing starts with
  // a new ring. Both tracks are at rest from 0.55 on, which gives a pause of about 0.56 s in every
  // 1.25 s.
  const double p = phase(t, 1.25);
  const Disc ring = attentionRing(t);
  painter.save();
  about(painter, ring.centre, 0, ring.scale);
  // An opaque ring in a layer at the ring's opacity: the raster engine strokes it in one go, where
  // it would hand a translucent stroke this large to its thread pool and wait.
  const QPainterPath ringPath = circle(ring.centre, ring.radius);
  // Two units of margin hold the outer half of the stroke, 1.6.
  TransparencyLayer::paint(
      painter, ringPath.boundingRect().adjusted(-2, -2, 2, 2), ring.opacity,
      [&](QPainter& layer) { layer.strokePath(ringPath, roundPen(Palette::needRing(), 3.2)); });
  painter.restore();

  painter.save();
  // The pivot is the disc's lowest point, 18 + 14 = 32, so the disc tips and grows from its foot.
  about(painter, {38, 32}, Motion::value(p, sway, true), Motion::value(p, bounce, true));
  const std::array<Piece, 1> disc = {{{circle({38, 18}, 14), Palette::needYellow(), 3.2, ink}}};
  sticker(painter, disc);
  strokeInk(painter, polyline({{38, 9.5}, {38, 19.5}}), ink, 4.6);
  painter.fillPath(circle({38, 26}, 2.7), ink);
  painter.restore();
}

void BadgeDrawing::scheduled(QPainter& painter) const {
  static constexpr std::array<Keyframe, 3> rock = {{{0, -6}, {0.5, 6}, {1, -6}}};
  painter.save();
  // The face turns about its own centre, so its round edge stays where it is and the rocking shows
  // in the hands.
  about(painter, {38, 18}, Motion::value(phase(t, 3.2), rock, true), 1);
  const std::array<Piece, 1> face = {{{circle({38, 18}, 13), QColor(0xCF, 0xE6, 0xFF), 3.2, ink}}};
  sticker(painter, face);
  // One line makes both hands, from the top to the centre and on to the right, so they join in a
  // corner.
  strokeInk(painter, polyline({{38, 10.5}, {38, 18}, {43.5, 18}}), ink, 3);
  painter.restore();
}

void BadgeDrawing::longRunning(QPainter& painter) const {
  static constexpr std::array<Keyframe, 3> widen = {{{0, 1}, {0.5, 1.06}, {1, 1}}};
  static constexpr std::array<Keyframe, 3> flatten = {{{0, 1}, {0.5, 0.94}, {1, 1}}};
  static constexpr std::array<Keyframe, 3> sink = {{{0, 0}, {0.5, 1.5}, {1, 0}}};
  const double p = phase(t, 1.6);
  painter.save();
  // The foot at y = 33 sinks by up to 1.5 units while the drop widens and flattens about it, all
  // on one phase, so it seems to sag under its weight.
  painter.translate(38, 33 + Motion::value(p, sink, true));
  painter.scale(Motion::value(p, widen, true), Motion::value(p, flatten, true));
  painter.translate(-38, -33);
  const std::array<Piece, 1> drop = {
      {{Shapes::teardrop({38, 22}, 10.5, 1.95), Palette::sweat(), 3.2, ink}}};
  sticker(painter, drop);
  // Drawn before the restore so that the highlight is squashed along with the drop.
  QPainterPath highlight;
  highlight.moveTo(32.5, 22);
  highlight.quadTo(32.5, 17.5, 35, 15.5);
  painter.strokePath(highlight, roundPen(Qt::white, 2.6));
  painter.restore();

  const Disc falling = droplet(t);
  // The small droplet is outside the sagging transform and falls straight.
  painter.save();
  painter.setOpacity(falling.opacity);
  const QPainterPath small = Shapes::teardrop(falling.centre, falling.radius, 2.1);
  painter.fillPath(small, Palette::sweat());
  strokeInk(painter, small, ink, 2);
  painter.restore();
}

void BadgeDrawing::working(QPainter& painter) const {
  static constexpr std::array<Keyframe, 2> rise = {{{0, 6}, {1, -10}}};
  static constexpr std::array<Keyframe, 3> fade = {{{0, 0}, {0.3, 0.95}, {1, 0}}};
  for (int k = 0; k < 2; ++k) {
    const double x = 7 + 10.0 * k;
    // The second wisp is 0.6 s behind, a third of the cycle. Each rises 16 units and is fully
    // faded at both ends, so its return to the bottom is unseen.
    const double c = phase(t, 1.8, 0.6 * k);
    QPainterPath wisp;
    wisp.moveTo(x, 34);
    wisp.quadTo(x - 4, 30, x, 26);
    wisp.quadTo(x + 4, 22, x, 18);
    painter.save();
    painter.translate(0, Motion::value(c, rise, false));
    // Has to be set before the sticker call, which checks the painter's opacity and skips a wisp
    // that has faded out.
    painter.setOpacity(Motion::value(c, fade, false));
    const std::array<Piece, 1> steam = {{{wisp, std::nullopt, 4, Palette::steam()}}};
    sticker(painter, steam);
    painter.restore();
  }
  painter.save();
  // Painted over the steam. It spans x = 19 to 53 and y = 5 to 25, so the dots at 27, 36 and 45, y
  // = 15, sit centred in it.
  const std::array<Piece, 1> pill = {
      {{continuousRoundedRect({19, 5, 34, 20}, 10), Palette::busyPill(), 3.2, ink}}};
  sticker(painter, pill);
  painter.restore();
  for (int k = 0; k < 3; ++k) {
    const Disc dot = busyDot(t, k);
    painter.save();
    painter.setOpacity(dot.opacity);
    painter.fillPath(circle(dot.centre, dot.radius), ink);
    painter.restore();
  }
}

void BadgeDrawing::newFriend(QPainter& painter) const {
  static constexpr std::array<Keyframe, 3> rock = {{{0, -8}, {0.5, 8}, {1, -8}}};
  painter.save();
  about(painter, {38, 32}, Motion::value(phase(t, 2.4), rock, true), 1);
  const std::array<Piece, 1> disc = {{{circle({38, 18}, 14), Palette::friendPink(), 3.2, ink}}};
  sticker(painter, disc);
  // Added on top of the tilt, so the question mark rocks with its disc. The restore ends both
  // before the spark is drawn.
  painter.translate(38, 18.5);
  painter.fillPath(GlyphPaths::centered("?", 23), ink);
  painter.restore();
  spark(painter, {13, 10}, 6.5, Palette::sparkPale(), 0.3);
}

void BadgeDrawing::done(QPainter& painter) const {
  painter.save();
  const std::array<Piece, 1> disc = {{{circle({38, 18}, 14), Palette::doneGreen(), 3.2, ink}}};
  sticker(painter, disc);
  strokeInk(painter, polyline({{31.5, 18.5}, {36.3, 23.3}, {44.5, 12.8}}), ink, 4);
  painter.restore();
  spark(painter, {11, 24}, 8.5, Palette::sparkGold(), 0);
  // A delay of 0.8 s is half the 1.6 s cycle, so this spark is at its smallest when the gold one
  // is at its largest.
  spark(painter, {16, 6}, 6, Palette::sparkPale(), 0.8);
}

void BadgeDrawing::spark(QPainter& painter, QPointF centre, double radius, const QColor& fill,
                         double delay) const {
  const double q = phase(t, 1.6, delay);
  const double scale = Motion::value(q, sparkScale, true);
  painter.save();
  about(painter, centre, Motion::value(q, sparkTurn, true), scale);
  // The scale serves as opacity as well: a spark dims as it shrinks, but never below 0.45.
  painter.setOpacity(scale);
  const QPainterPath star = Shapes::spark(centre, radius);
  painter.fillPath(star, fill);
  strokeInk(painter, star, ink, 2);
  painter.restore();
}

void BadgeDrawing::sleepLetters(QPainter& painter) const {
  static constexpr std::array<Keyframe, 3> drift = {{{0, 2.5}, {0.5, -2.5}, {1, 2.5}}};
  static constexpr std::array<Keyframe, 4> glow = {{{0, 0.55}, {0.3, 1}, {0.7, 1}, {1, 0.55}}};
  const std::vector<Letter> letters = lettersOf(state.kind());
  // The border shrinks in design units as the badge grows, but not below 2.4. An outline of 4.5
  // points gives 2.7 at unit 1; at unit 2 it would be 1.35, so 2.4 is used.
  const double border = std::max(0.6 * Palette::stickerOutline / unit, 2.4);
  const int n = static_cast<int>(letters.size());
  for (int a = 0; a < n; ++a) {
    // Counts back from the last letter, which is fixed at (45, 13) before the drift however many
    // there are. Each earlier one is 13 further left and 8.5 lower: the first of three is at (19,
    // 30).
    const double m = n - 1 - a;
    // Each letter runs a second behind the one before, so three spread evenly over the 3 s cycle.
    const double c = phase(t, sleepPeriod, a);
    const QPainterPath outline = GlyphPaths::centered(letters[static_cast<std::size_t>(a)].text,
                                                      letters[static_cast<std::size_t>(a)].size);
    painter.save();
    painter.translate(45 - 13 * m, 13 + 8.5 * m + Motion::value(c, drift, true));
    painter.fillPath(outline, Qt::white);
    StrokeOutlines::stroke(painter, outline, Qt::white, 2 * border);
    // Set only after the white is down, so the border stays solid and just the letter's colour
    // glows.
    painter.setOpacity(Motion::value(c, glow, true));
    painter.fillPath(outline, Palette::sleepZ());
    painter.restore();
  }
}
