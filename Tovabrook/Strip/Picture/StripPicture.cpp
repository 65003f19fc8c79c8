/*
 * Draws one moment of the strip from its content, the running transitions and a time, with
 * paintStrip as the way in. A placement that has a badge is drawn as the folded badge alone.
 * Otherwise the cells' layout is taken from the caller or worked out, the cells that need drawing
 * are picked, their poses and environments are computed once, and the layers are painted from back
 * to front. Painters that transform the painter save and restore it, so the next layer starts in
 * panel coordinates again. What lasts from one call to the next sits in the caller's kept shadows
 * and character frames.
 */
#include "Strip/Picture/StripPicture.h"

#include <algorithm>

#include "Paint/QtGeometry.h"
#include "Paint/TransparencyLayer.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/Picture/FoldedBadge.h"
#include "Strip/Picture/SpeechBubble.h"
#include "Strip/Picture/StripFoldBadge.h"
#include "Strip/Picture/StripFoldButton.h"
#include "Strip/Picture/StripHintPill.h"
#include "Tiles/SeriousLabel.h"
#include "Tiles/SeriousTile.h"

namespace StripPicture {
namespace {

// Multiplied into a cell's pose opacity, so a busy friend halfway through a fade at 0.5 is drawn
// at 0.3.
constexpr double busyOpacity = 0.6;
// The plain tile's side before the placement's scale; at a scale of 1.5 the tile is 66 wide.
constexpr double plainTileSize = 44;
// The hover tag keeps this far inside the panel's sides.
constexpr double hoverTagInset = 4;
// Centres the dessert hover tag on its line and bounds its layer; the plain label measures its own
// height instead.
constexpr double hoverTagHeight = 16;
// Without a name band the hover tag stands this far below its character.
constexpr double hoverTagDrop = 8;
// The hint pill draws its shadow within this room round it.
constexpr double hintPillRoom = 6;
// The plain hover tag is given this room round it, and more above it and to its right, where a
// label's count would stand out of its corner.
constexpr double plainTagRoom = 4;
constexpr double plainTagCountRoom = 12;

// Paints `draw` at `opacity`, through a layer only when it is needed.
void atOpacity(QPainter& painter, const QRectF& bounds, double opacity,
               const DeviceGroup::Operations& draw) {
  // At zero nothing is drawn, and at full opacity the caller's painter is used directly, which
  // spares an offscreen layer. `bounds` is read only on the path in between.
  if (opacity <= 0) return;
  if (opacity >= 1) {
    draw(painter);
    return;
  }
  TransparencyLayer::paint(painter, bounds, opacity, draw);
}

// Drops what is kept for friends no longer on the strip; while none left there is nothing to
// look for.
template <typename Kept>
void forgetLeavers(std::map<std::string, Kept>& kept,
                   const std::vector<OverlayContent::Cell>& cells) {
  // Comparing sizes keeps the usual frame cheap. When one friend replaces another, the old entry
  // stays until the map outgrows the cells: with three cells, the newcomer's tag makes a fourth
  // entry and the next frame sweeps.
  if (kept.size() <= cells.size()) return;
  std::erase_if(kept, [&](const auto& entry) {
    return std::none_of(cells.begin(), cells.end(), [&](const OverlayContent::Cell& cell) {
      return cell.friendRecord->id == entry.first;
    });
  });
}

// Scales about the pose's centre after moving `home` onto it.
void applyPose(QPainter& painter, const StripMotion::Pose& pose, Point home) {
  // These act on a point in reverse order: `home` goes to the origin, is scaled there and lands on
  // the pose's centre. With home (50, 20), centre (80, 20) and scale 0.5, the point (60, 20) is
  // drawn at (85, 20).
  painter.translate(QtGeometry::toQt(pose.centre));
  painter.scale(pose.scale, pose.scale);
  painter.translate(-home.x, -home.y);
}

// Lays the character out in its resting rect and applies the fold pose only through the painter's
// transform, so neither look has to know about the fold.
void paintCharacter(QPainter& painter, const OverlayContent& content,
                    const StripMotion::Transitions& transitions, const OverlayContent::Cell& cell,
                    const StripMotion::Pose& pose, const ArtEnvironment& environment, double now,
                    CharacterFrames* frames) {
  const Friend& f = *cell.friendRecord;
  const Rect r = content.characterRect(cell.index);
  const double opacity = pose.opacity * (content.isBusy(f.id) ? busyOpacity : 1);
  // Returns before save(), which keeps the painter's stack balanced.
  if (opacity <= 0) return;
  painter.save();
  applyPose(painter, pose, r.centre());
  // Room for the hop, the burst's sparkles and the badge.
  const QRectF bounds =
      QtGeometry::toQt(r).adjusted(-r.width(), -r.height(), r.width(), r.height());
  atOpacity(painter, bounds, opacity, [&](QPainter& layer) {
    // The plain look does not use the kept frames. Its tile is centred in the cell, not stretched
    // to it, and finds its colour change by the friend's id.
    if (content.theme == AppTheme::serious) {
      const SeriousTile tile{f.name, f.state, plainTileSize * content.placement.scale, true};
      const QPointF topLeft(r.midX() - tile.size / 2, r.midY() - tile.size / 2);
      tile.paint(layer, topLeft, now, transitions.tiles.of(f.id), environment.surface);
      return;
    }
    StripCells::characterContent(content, f, r.width(), frames)
        .paint(layer, StripCells::characterFrame(r), now, environment);
  });
  painter.restore();
}

// The tag's place is worked out from the pose's centre, which already holds the fold's movement.
// The painter therefore only moves to `placed.at` and scales there, and `frame` is relative to
// that point.
void paintNameTag(QPainter& painter, const OverlayContent& content,
                  const OverlayContent::Cell& cell, const StripMotion::Pose& pose,
                  const ArtEnvironment& environment, double now,
                  KeptPicture<StripNameTag>* keptTag) {
  // The same product as for the character, so that the two fade together.
  const double opacity = pose.opacity * (content.isBusy(cell.friendRecord->id) ? busyOpacity : 1);
  if (opacity <= 0) return;
  const StripNameTag tag = StripCells::nameTag(content, cell);
  const StripCells::TagFrame placed = StripCells::tagFrame(content, cell.index, tag, pose.centre);
  painter.save();
  painter.translate(QtGeometry::toQt(placed.at));
  painter.scale(pose.scale, pose.scale);
  const QRectF& frame = placed.frame;
  const QRectF reach = StripCells::tagReach(frame);
  const auto draw = [&](QPainter& layer) { tag.paint(layer, frame.topLeft(), now, environment); };
  atOpacity(painter, reach, opacity, [&](QPainter& layer) {
    // Only a still tag goes through the kept picture; one that changes with `now` would go on
    // showing an earlier moment. The opacity is applied by the layer outside, so the kept picture
    // holds the tag at full strength.
    if (keptTag && tag.isStill(environment))
      keptTag->paint(layer, tag, reach, draw);
    else
      draw(layer);
  });
  painter.restore();
}

// Stands at the place hoverTagFrame gives, so that the drawing agrees with anyone else who asks
// that function.
void paintHoverTag(QPainter& painter, const OverlayContent& content,
                   const StripBubbleLine::HoverTag& hover, double now) {
  const auto found = std::find_if(content.friends.begin(), content.friends.end(),
                                  [&](const Friend& f) { return f.id == hover.id; });
  // A friend who is no longer in the content still gets a tag, drawn with the unknown state.
  const CorvelState state = found == content.friends.end() ? CorvelState::unknown() : found->state;
  const Rect r = content.characterRect(hover.cell);
  const bool plain = content.theme == AppTheme::serious;
  const SeriousLabel label{hover.text, state, 0};
  const HoverTagFrame frame = hoverTagFrame(content, hover.cell, hover.text);
  const double centreX = frame.centre.x;
  const double middle = frame.centre.y;
  const double w = frame.width;
  const double opacity = content.isBusy(hover.id) ? busyOpacity : 1;
  // The plain label is drawn at its own size about the frame's centre; `w` limits only the dessert
  // tag.
  if (plain) {
    const QSizeF size = label.size();
    const QPointF topLeft(centreX - size.width() / 2, middle - size.height() / 2);
    atOpacity(painter,
              QRectF(topLeft, size)
                  .adjusted(-plainTagRoom, -plainTagCountRoom, plainTagCountRoom, plainTagRoom),
              opacity, [&](QPainter& layer) { label.paint(layer, topLeft); });
    return;
  }
  const StripNameTag tag{hover.text, state, w, r.width(), AppTheme::dessert, 1};
  const QPointF topLeft(centreX - w / 2, middle - hoverTagHeight / 2);
  // The drag state is cleared on a copy, so the tag is drawn as if nothing were dragged and the
  // content stays untouched.
  ArtEnvironment still = content.environment;
  still.dragState.reset();
  atOpacity(painter, StripCells::tagReach(QRectF(topLeft, QSizeF(w, hoverTagHeight))), opacity,
            [&](QPainter& layer) { tag.paint(layer, topLeft, now, still); });
}

// Paints the whole line in one layer the size of the panel, so that it fades as a unit. Bubbles
// are painted in the line's order, a later one over an earlier one.
void paintBubbleLine(QPainter& painter, const OverlayContent& content,
                     const StripBubbleLine::Line& line, double opacity, KeptShadows* kept) {
  // Done before the opacity is looked at, so the shadows of departed bubbles are dropped even
  // while the line is invisible.
  if (kept) {
    std::erase_if(kept->bubbles, [&](const auto& entry) {
      return std::none_of(line.bubbles.begin(), line.bubbles.end(),
                          [&](const auto& bubble) { return bubble.id == entry.first; });
    });
  }
  const DockEdge edge = content.placement.edge;
  const QRectF panel(0, 0, content.placement.panelFrame.width(),
                     content.placement.panelFrame.height());
  atOpacity(painter, panel, opacity, [&](QPainter& layer) {
    for (const StripBubbleLine::PlacedBubble& bubble : line.bubbles) {
      const Point centre = StripBubbleLine::centre(bubble, edge);
      const QPointF topLeft(centre.x - bubble.size.width() / 2,
                            centre.y - bubble.size.height() / 2);
      if (content.theme == AppTheme::serious) {
        SeriousLabel{bubble.text, bubble.state, bubble.more}.paint(layer, topLeft);
        continue;
      }
      // The tail is measured from the bubble's own start: an anchor at 130 on a bubble that starts
      // at 100 gives 30. Only a strip on the bottom edge passes one.
      const std::optional<double> tailX =
          edge == DockEdge::bottom ? std::optional(bubble.anchor.x - bubble.start) : std::nullopt;
      // The map makes the entry when a bubble is first drawn, and its address stays good as
      // entries for other bubbles are added.
      SpeechBubble{bubble.text, bubble.attention, bubble.more, tailX, bubble.size.width()}.paint(
          layer, topLeft, kept ? &kept->bubbles[bubble.id] : nullptr, content.environment.surface);
    }
  });
}

// Needs `foldButtonRect` to be set: it is read unchecked, and paintStrip tests it before calling.
void paintFoldButton(QPainter& painter, const OverlayContent& content,
                     const StripMotion::Transitions& transitions, double now) {
  const Rect r =
      OverlayGeometry::localRect(*content.placement.foldButtonRect, content.placement.panelFrame);
  const StripMotion::ButtonPose pose = StripMotion::foldButtonPose(content, transitions, now);
  // The test is on the pose's opacity and not on foldButtonShown, so a button that is on its way
  // out is still drawn until it has faded.
  if (pose.opacity <= 0) return;
  const StripFoldButton button(content.theme, content.placement.edge == DockEdge::bottom,
                               StripMotion::foldButtonShown(content));
  painter.save();
  // Moving to the button's centre and back makes it turn and scale in place; without that it would
  // swing round the panel's corner.
  painter.translate(r.midX(), r.midY());
  painter.rotate(pose.rotation);
  painter.scale(pose.scale, pose.scale);
  painter.translate(-r.midX(), -r.midY());
  // The layer leaves a full button's size free on each side, so a 20 by 20 button gets 60 by 60.
  atOpacity(painter, QtGeometry::toQt(r).adjusted(-r.width(), -r.height(), r.width(), r.height()),
            pose.opacity, [&](QPainter& layer) {
              button.paint(layer, QtGeometry::toQt(r), now, content.environment);
            });
  painter.restore();
}

// Draws the badge that the strip leaves behind while it unfolds, standing at the fold target. Once
// the placement allows it, leavingBadge decides whether anything of it is left at `now`, and gives
// its scale and opacity.
void paintLeavingBadge(QPainter& painter, const OverlayContent& content, double now) {
  const OverlayPlacement& placement = content.placement;
  if (content.fold.kind() != FoldPhase::Kind::unfolding || !placement.foldBadge ||
      placement.badge || !placement.endCellIndex())
    return;
  const std::optional<FoldPhase::Leaving> leaving =
      content.fold.leavingBadge(now, content.environment.reduceMotion);
  const std::optional<Rect> target = content.foldTarget();
  if (!leaving || !target) return;
  const StripFoldBadge badge(*placement.foldBadge, content.theme, placement.scale);
  const QRectF frame = QtGeometry::toQt(*target);
  painter.save();
  painter.translate(frame.center());
  painter.scale(leaving->scale, leaving->scale);
  painter.translate(-frame.center());
  // The badge's reach is in unscaled points, so the room round it has to grow with the placement's
  // scale.
  const double margin = StripFoldBadge::reach * placement.scale;
  atOpacity(painter, frame.adjusted(-margin, -margin, margin, margin), leaving->opacity,
            [&](QPainter& layer) { badge.paint(layer, frame, now, content.environment); });
  painter.restore();
}

// Needs both the hidden count and the pill's rect. A pill that has faded out ends in atOpacity
// without being drawn.
void paintHintPill(QPainter& painter, const OverlayContent& content, double now,
                   KeptShadows* kept) {
  const OverlayPlacement& placement = content.placement;
  const std::optional<Rect> local = placement.localHint();
  if (!placement.hint || !local) return;
  const StripHintPill pill{hintText(content, *placement.hint), content.theme, placement.scale};
  const QRectF frame = QtGeometry::toQt(*local);
  atOpacity(painter, frame.adjusted(-hintPillRoom, -hintPillRoom, hintPillRoom, hintPillRoom),
            StripMotion::hintOpacity(content, now), [&](QPainter& layer) {
              pill.paint(layer, frame, kept ? &kept->hintPill : nullptr,
                         content.environment.surface);
            });
}

// `badge` is read unchecked because paintStrip comes here only when it is set. The badge's rect is
// brought into panel coordinates before drawing.
void paintFolded(QPainter& painter, const OverlayContent& content,
                 const StripMotion::Transitions& transitions, double now) {
  const OverlayPlacement& placement = content.placement;
  if (!placement.badgeRect) return;
  const FoldedBadge badge{*placement.badge, content.theme, placement.scale};
  badge.paint(
      painter,
      QtGeometry::toQt(OverlayGeometry::localRect(*placement.badgeRect, placement.panelFrame)), now,
      FoldedBadge::arrival(transitions.badgeArrival, now, content.environment),
      content.environment);
}

}  // namespace

// With a name band the tag stands at the band's middle, and without one it hangs below the
// character. Its width is settled first, since the limits on its centre depend on it.
HoverTagFrame hoverTagFrame(const OverlayContent& content, std::size_t cell,
                            const std::string& text) {
  const Rect r = content.characterRect(cell);
  const double W = content.placement.panelFrame.width();
  const double s = content.placement.scale;
  // y grows downwards here, so subtracting the lift raises the tag.
  const double middle = (content.placement.labelHeight > 0 ? content.labelBand(cell).midY()
                                                           : r.maxY() + hoverTagDrop) -
                        StripCells::tagLift * s;
  const double natural = content.theme == AppTheme::serious
                             ? SeriousLabel::size(text).width()
                             : StripNameTag::idealWidth(text, AppTheme::dessert, 1);
  // In a panel 200 wide the tag is at most 192. One 60 wide keeps its centre between 34 and 166,
  // so over a character at x 20 it moves to 34. One cut to 192 has both limits at 100, the middle.
  const double w = std::min(W - 2 * hoverTagInset, natural);
  // The upper bound wins when the two cross.
  const double x = std::min(std::max(r.midX(), hoverTagInset + w / 2), W - w / 2 - hoverTagInset);
  return {{x, middle}, w};
}

// The two wordings differ in their Korean counter: the plain look counts things and the other look
// counts people. The "serious" context keeps the plain one apart in the translations.
std::string hintText(const OverlayContent& content, int hidden, const Localizer& localizer) {
  if (content.theme == AppTheme::serious) return localizer.trnc("serious", "%ld개 숨김", hidden);
  return localizer.trnc(std::nullopt, "%ld명 숨김", hidden);
}

// Each optional pointer may be null independently of the others. A layout passed in `laidOut` has
// to belong to this same content, because its cells and friend records are used without a check.
void paintStrip(QPainter& painter, const OverlayContent& content,
                const StripMotion::Transitions& transitions, double now, KeptShadows* kept,
                const QRegion* dirty, CharacterFrames* frames,
                const StripCells::Standing* laidOut) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Returns before the kept shadows are pruned, so they stay as they are while the strip is
  // folded.
  if (content.placement.badge) {
    paintFolded(painter, content, transitions, now);
    painter.restore();
    return;
  }
  // `fresh` gives the computed layout a home in this call, so that `here` can refer to either one
  // without copying the caller's.
  const StripCells::Standing fresh =
      laidOut ? StripCells::Standing{} : StripCells::standing(content, now);
  const StripCells::Standing& here = laidOut ? *laidOut : fresh;
  const std::vector<OverlayContent::Cell>& cells = here.cells;
  const StripBubbleLine::Line& line = here.line;
  const std::vector<int> order =
      content.isMoving() ? StripMotion::foldOrder(content) : std::vector<int>{};
  const std::optional<Rect> grabbed = StripCells::grabbedCell(content, cells);
  const bool still = !content.isMoving();

  // Painted before the characters, which then come out over the badge.
  paintLeavingBadge(painter, content, now);
  // Only the cells the dirty region reaches are posed and painted.
  std::vector<std::size_t> painted;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // During a fold the cells leave their standing areas, so the dirty test is skipped and every
    // cell is painted. On a still strip the layout's area is used where it has one; otherwise it
    // is worked out with the same environment the cell is painted in.
    const bool needed =
        !dirty || !still ||
        dirty->intersects(
            i < here.areas.size()
                ? here.areas[i]
                : QtGeometry::alignedToQt(StripCells::cellArea(
                      content, cells[i],
                      StripCells::environmentFollowing(content, cells[i], grabbed), now)));
    if (needed) painted.push_back(i);
  }
  // Both lists run parallel to `painted`, not to `cells`: with cells 2 and 5 painted, poses[1]
  // belongs to cell 5.
  std::vector<StripMotion::Pose> poses;
  std::vector<ArtEnvironment> environments;
  poses.reserve(painted.size());
  environments.reserve(painted.size());
  for (const std::size_t i : painted) {
    poses.push_back(StripMotion::foldPose(content, cells[i].index, order, now));
    environments.push_back(StripCells::environmentFollowing(content, cells[i], grabbed));
  }
  // Compares with all the cells and not just the painted ones, so a partial repaint does not throw
  // away the tags it skips.
  if (kept) forgetLeavers(kept->tags, cells);
  // All characters go down before the first name tag, so a tag also lies over its neighbours'
  // characters. The kept frames are withheld while the fold moves.
  for (std::size_t k = 0; k < painted.size(); ++k)
    paintCharacter(painter, content, transitions, cells[painted[k]], poses[k], environments[k], now,
                   still ? frames : nullptr);
  if (content.placement.labelHeight > 0) {
    for (std::size_t k = 0; k < painted.size(); ++k) {
      const OverlayContent::Cell& cell = cells[painted[k]];
      // The hover tag stands in the same band, so this friend's own tag would show beneath it.
      if (line.tag && line.tag->id == cell.friendRecord->id) continue;
      paintNameTag(painter, content, cell, poses[k], environments[k], now,
                   kept ? &kept->tags[cell.friendRecord->id] : nullptr);
    }
  }
  paintHintPill(painter, content, now, kept);
  // Placed by the cell's resting rect and not by its pose, so it is drawn only when the strip is
  // still.
  if (line.tag && still) paintHoverTag(painter, content, *line.tag, now);
  paintBubbleLine(painter, content, line, StripMotion::bubbleLineOpacity(content, transitions, now),
                  kept);
  if (content.placement.foldButtonRect) paintFoldButton(painter, content, transitions, now);
  painter.restore();
}

}  // namespace StripPicture
