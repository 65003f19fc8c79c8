#include "Strip/Picture/StripPicture.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Animations/ArtContent.h"
#include "Animations/DoneBurst.h"
#include "Animations/WakeUp.h"
#include "Drag/DragMotion.h"
#include "Paint/QtGeometry.h"
#include "Paint/TransparencyLayer.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/Picture/FoldedBadge.h"
#include "Strip/Picture/SpeechBubble.h"
#include "Strip/Picture/StripBubbleLine.h"
#include "Strip/Picture/StripFoldBadge.h"
#include "Strip/Picture/StripFoldButton.h"
#include "Strip/Picture/StripHintPill.h"
#include "Tags/StripNameTag.h"
#include "Tiles/SeriousLabel.h"
#include "Tiles/SeriousTile.h"
#include "View/CharacterView.h"

namespace StripPicture {
namespace {

constexpr double busyOpacity = 0.6;
constexpr double smallestFoldScale = 0.01;
constexpr double foldShrink = 0.85;
constexpr double plainTileSize = 44;
constexpr double hoverTagInset = 4;
constexpr double hoverTagHeight = 16;
constexpr double spunRotation = -200;
constexpr double lineFade = 0.2;
// A name tag stands this far above its band's middle, at scale 1, and draws its shadow within
// this room round it, and this much lower.
constexpr double tagLift = 4;
constexpr double tagRoom = 4;
constexpr double tagShadowDrop = 4;
// The folded badge draws its bump and shadow within this room round it, at scale 1.
constexpr double foldBadgeRoom = 20;

Point centreOf(const Rect& rect) { return {rect.midX(), rect.midY()}; }

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Paints `draw` at `opacity`, through a layer only when it is needed.
void atOpacity(QPainter& painter, const QRectF& bounds, double opacity,
               const DeviceGroup::Operations& draw) {
  if (opacity <= 0) return;
  if (opacity >= 1) {
    draw(painter);
    return;
  }
  TransparencyLayer::paint(painter, bounds, opacity, draw);
}

ArtEnvironment environmentFollowing(const OverlayContent& content, const OverlayContent::Cell& cell,
                                    const std::optional<Rect>& grabbed) {
  ArtEnvironment environment = content.environment;
  environment.calmMotion = content.isCalm(cell.friendRecord->id);
  environment.dragState.reset();
  if (content.theme == AppTheme::dessert && content.drag) {
    const int order =
        grabbed ? DragMotion::followOrder(content.placement.cells[cell.index], *grabbed) : 0;
    environment.dragState = content.drag->following(order);
  }
  return environment;
}

std::optional<Rect> grabbedCell(const OverlayContent& content,
                                const std::vector<OverlayContent::Cell>& cells) {
  if (!content.grabbed || !content.grabbed->isFriend()) return std::nullopt;
  for (const OverlayContent::Cell& cell : cells)
    if (cell.friendRecord->id == content.grabbed->friendID())
      return content.placement.cells[cell.index];
  return std::nullopt;
}

std::optional<double> startOf(const std::map<std::string, double>& starts, const std::string& id) {
  const auto found = starts.find(id);
  return found == starts.end() ? std::nullopt : std::optional(found->second);
}

// The dessert's square, centred in the character rect.
QRectF characterFrame(const Rect& r) {
  return {r.midX() - r.width() / 2, r.midY() - r.width() / 2, r.width(), r.width()};
}

bool playing(std::optional<double> start, double duration, double t) {
  return start && t >= *start && t - *start < duration;
}

// A friend's dessert inside its wake-up, inside its done burst, drawn through `frames` where it
// can and scheduled by `schedule`'s changes.
ArtContent characterContent(const OverlayContent& content, const Friend& f, double side,
                            CharacterFrames* frames = nullptr,
                            const CharacterFrames* schedule = nullptr) {
  const CharacterView view(f.character, f.state, side);
  const std::optional<double> celebrating = startOf(content.celebrating, f.id);
  const std::optional<double> waking = startOf(content.waking, f.id);
  const ArtContent character{
      [view, frames, celebrating, waking](QPainter& p, const QRectF& at, double t,
                                          const ArtEnvironment& env) {
        // The wrapping animations carry the character through places it passes once.
        const bool wrapped =
            playing(celebrating, DoneBurst::duration, t) || playing(waking, WakeUp::duration, t);
        view.paint(p, at.topLeft(), t, env, wrapped ? nullptr : frames);
      },
      [view, schedule](const ArtEnvironment& env, double after, double frameInterval) {
        return schedule ? schedule->nextChange(view, env, after, frameInterval)
                        : CharacterView::nextUpdate(env, after, frameInterval);
      }};
  return DoneBurst{celebrating, doneBurstRadius(content.placement)}.around(
      WakeUp{waking, side}.around(character));
}

// What a cell may paint, posed or not: room for the hop, the sparkles and the badge.
Rect cellReach(const OverlayContent& content, std::size_t cell) {
  const Rect r = content.characterRect(cell);
  const Rect band = content.labelBand(cell);
  return r.united(band).insetBy(-r.width(), -r.height());
}

// Where a cell's name tag stands, unposed: its centre, and its frame about it.
struct TagFrame {
  Point at;
  QRectF frame;
};

TagFrame tagFrame(const OverlayContent& content, std::size_t cell, const StripNameTag& tag,
                  Point centre) {
  const Rect r = content.characterRect(cell);
  const Rect band = content.labelBand(cell);
  const QSizeF size = tag.size();
  return {{centre.x + band.midX() - r.midX(),
           centre.y + band.midY() - r.midY() - tagLift * content.placement.scale},
          QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height())};
}

QRectF tagReach(const QRectF& frame) {
  return frame.adjusted(-tagRoom, -tagRoom, tagRoom, tagRoom + tagShadowDrop);
}

StripNameTag nameTag(const OverlayContent& content, const OverlayContent::Cell& cell) {
  const Friend& f = *cell.friendRecord;
  return {f.name,
          f.state,
          content.labelBand(cell.index).width(),
          content.characterRect(cell.index).width(),
          content.theme,
          content.placement.scale};
}

// What a still cell paints: its character's canvas and badge, and its name tag; where an
// animation wraps the character, or in the plain look, its whole reach.
Rect cellArea(const OverlayContent& content, const OverlayContent::Cell& cell,
              const ArtEnvironment& environment, double now) {
  const Friend& f = *cell.friendRecord;
  if (content.theme == AppTheme::serious || content.celebrating.contains(f.id) ||
      content.waking.contains(f.id))
    return cellReach(content, cell.index);
  const Rect r = content.characterRect(cell.index);
  const QRectF frame = characterFrame(r);
  const CharacterView view(f.character, f.state, r.width());
  QRectF area = view.overflowRect(environment, now).translated(frame.topLeft());
  if (content.placement.labelHeight > 0) {
    const TagFrame tag = tagFrame(content, cell.index, nameTag(content, cell), centreOf(r));
    area |= tagReach(tag.frame).translated(QtGeometry::toQt(tag.at));
  }
  // A pixel of antialiasing round it.
  area.adjust(-1, -1, 1, 1);
  return QtGeometry::fromQt(area);
}

// Scales about the pose's centre after moving `home` onto it.
void applyPose(QPainter& painter, const Pose& pose, Point home) {
  painter.translate(QtGeometry::toQt(pose.centre));
  painter.scale(pose.scale, pose.scale);
  painter.translate(-home.x, -home.y);
}

void paintCharacter(QPainter& painter, const OverlayContent& content,
                    const Transitions& transitions, const OverlayContent::Cell& cell,
                    const Pose& pose, const ArtEnvironment& environment, double now,
                    CharacterFrames* frames) {
  const Friend& f = *cell.friendRecord;
  const Rect r = content.characterRect(cell.index);
  const double opacity = pose.opacity * (content.isBusy(f.id) ? busyOpacity : 1);
  if (opacity <= 0) return;
  painter.save();
  applyPose(painter, pose, centreOf(r));
  // Room for the hop, the burst's sparkles and the badge.
  const QRectF bounds =
      QtGeometry::toQt(r).adjusted(-r.width(), -r.height(), r.width(), r.height());
  atOpacity(painter, bounds, opacity, [&](QPainter& layer) {
    if (content.theme == AppTheme::serious) {
      const SeriousTile tile{f.name, f.state, plainTileSize * content.placement.scale, true};
      const QPointF topLeft(r.midX() - tile.size / 2, r.midY() - tile.size / 2);
      tile.paint(layer, topLeft, now, transitions.tiles.of(f.id));
      return;
    }
    characterContent(content, f, r.width(), frames)
        .paint(layer, characterFrame(r), now, environment);
  });
  painter.restore();
}

void paintNameTag(QPainter& painter, const OverlayContent& content,
                  const OverlayContent::Cell& cell, const Pose& pose,
                  const ArtEnvironment& environment, double now,
                  KeptPicture<StripNameTag>* keptTag) {
  const double opacity = pose.opacity * (content.isBusy(cell.friendRecord->id) ? busyOpacity : 1);
  if (opacity <= 0) return;
  const StripNameTag tag = nameTag(content, cell);
  const TagFrame placed = tagFrame(content, cell.index, tag, pose.centre);
  painter.save();
  painter.translate(QtGeometry::toQt(placed.at));
  painter.scale(pose.scale, pose.scale);
  const QRectF& frame = placed.frame;
  const QRectF reach = tagReach(frame);
  const auto draw = [&](QPainter& layer) { tag.paint(layer, frame.topLeft(), now, environment); };
  atOpacity(painter, reach, opacity, [&](QPainter& layer) {
    if (keptTag && tag.isStill(environment))
      keptTag->paint(layer, tag, reach, draw);
    else
      draw(layer);
  });
  painter.restore();
}

void paintHoverTag(QPainter& painter, const OverlayContent& content,
                   const StripBubbleLine::HoverTag& hover, double now) {
  const auto found = std::find_if(content.friends.begin(), content.friends.end(),
                                  [&](const Friend& f) { return f.id == hover.id; });
  const CorvelState state = found == content.friends.end() ? CorvelState::unknown() : found->state;
  const Rect r = content.characterRect(hover.cell);
  const bool plain = content.theme == AppTheme::serious;
  const SeriousLabel label{hover.text, state, 0};
  const HoverTagFrame frame = hoverTagFrame(content, hover.cell, hover.text);
  const double centreX = frame.centre.x;
  const double middle = frame.centre.y;
  const double w = frame.width;
  const double opacity = content.isBusy(hover.id) ? busyOpacity : 1;
  if (plain) {
    const QSizeF size = label.size();
    const QPointF topLeft(centreX - size.width() / 2, middle - size.height() / 2);
    atOpacity(painter, QRectF(topLeft, size).adjusted(-4, -12, 12, 4), opacity,
              [&](QPainter& layer) { label.paint(layer, topLeft); });
    return;
  }
  const StripNameTag tag{hover.text, state, w, r.width(), AppTheme::dessert, 1};
  const QPointF topLeft(centreX - w / 2, middle - hoverTagHeight / 2);
  ArtEnvironment still = content.environment;
  still.dragState.reset();
  atOpacity(painter, QRectF(topLeft, QSizeF(w, hoverTagHeight)).adjusted(-4, -4, 4, 8), opacity,
            [&](QPainter& layer) { tag.paint(layer, topLeft, now, still); });
}

void paintBubbleLine(QPainter& painter, const OverlayContent& content,
                     const StripBubbleLine::Line& line, double opacity, KeptShadows* kept) {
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
      const std::optional<double> tailX =
          edge == DockEdge::bottom ? std::optional(bubble.anchor.x - bubble.start) : std::nullopt;
      SpeechBubble{bubble.text, bubble.attention, bubble.more, tailX, bubble.size.width()}.paint(
          layer, topLeft, kept ? &kept->bubbles[bubble.id] : nullptr);
    }
  });
}

void paintFoldButton(QPainter& painter, const OverlayContent& content,
                     const Transitions& transitions, double now) {
  const Rect r =
      OverlayGeometry::localRect(*content.placement.foldButtonRect, content.placement.panelFrame);
  const ButtonPose pose = foldButtonPose(content, transitions, now);
  if (pose.opacity <= 0) return;
  const StripFoldButton button(content.theme, content.placement.edge == DockEdge::bottom,
                               foldButtonShown(content));
  painter.save();
  painter.translate(r.midX(), r.midY());
  painter.rotate(pose.rotation);
  painter.scale(pose.scale, pose.scale);
  painter.translate(-r.midX(), -r.midY());
  atOpacity(painter, QtGeometry::toQt(r).adjusted(-r.width(), -r.height(), r.width(), r.height()),
            pose.opacity, [&](QPainter& layer) {
              button.paint(layer, QtGeometry::toQt(r), now, content.environment);
            });
  painter.restore();
}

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
  const double margin = foldBadgeRoom * placement.scale;
  atOpacity(painter, frame.adjusted(-margin, -margin, margin, margin), leaving->opacity,
            [&](QPainter& layer) { badge.paint(layer, frame, now, content.environment); });
  painter.restore();
}

void paintHintPill(QPainter& painter, const OverlayContent& content, double now,
                   KeptShadows* kept) {
  const OverlayPlacement& placement = content.placement;
  const std::optional<Rect> local = placement.localHint();
  if (!placement.hint || !local) return;
  const StripHintPill pill{hintText(content, *placement.hint), content.theme, placement.scale};
  const QRectF frame = QtGeometry::toQt(*local);
  atOpacity(painter, frame.adjusted(-6, -6, 6, 6), hintOpacity(content, now),
            [&](QPainter& layer) { pill.paint(layer, frame, kept ? &kept->hintPill : nullptr); });
}

void paintFolded(QPainter& painter, const OverlayContent& content, const Transitions& transitions,
                 double now) {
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

std::vector<int> foldOrder(const OverlayContent& content) {
  const OverlayPlacement& placement = content.placement;
  const std::optional<Rect> target = content.foldTarget();
  if (placement.badge || !placement.endCellIndex() || !target) return {};
  const Point centre = centreOf(*target);
  const std::size_t count = placement.cells.size();
  std::vector<std::size_t> byDistance(count);
  std::iota(byDistance.begin(), byDistance.end(), 0);
  std::vector<double> distances(count);
  for (std::size_t i = 0; i < count; ++i)
    distances[i] = distance(centreOf(content.characterRect(i)), centre);
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [&](std::size_t a, std::size_t b) { return distances[a] > distances[b]; });
  std::vector<int> order(count);
  for (std::size_t place = 0; place < count; ++place)
    order[byDistance[place]] = static_cast<int>(place);
  return order;
}

Pose foldPose(const OverlayContent& content, std::size_t cell, const std::vector<int>& order,
              double now) {
  const Point home = centreOf(content.characterRect(cell));
  const std::optional<Rect> target = content.foldTarget();
  if (!content.isMoving() || content.placement.badge || !content.placement.endCellIndex() ||
      !target)
    return {home, 1, 1};
  const int place = cell < order.size() ? order[cell] : 0;
  const FoldPhase::Progress progress =
      content.fold.progress(place, static_cast<int>(content.placement.cells.size()), now,
                            content.environment.reduceMotion);
  const Point goal = centreOf(*target);
  const double g = progress.gather;
  return {{home.x + g * (goal.x - home.x), home.y + g * (goal.y - home.y)},
          std::max(1 - foldShrink * g, smallestFoldScale),
          progress.opacity};
}

ArtEnvironment cellEnvironment(const OverlayContent& content, const OverlayContent::Cell& cell) {
  return environmentFollowing(content, cell, grabbedCell(content, content.cells()));
}

double doneBurstRadius(const OverlayPlacement& placement) {
  const double label = placement.edge == DockEdge::bottom ? placement.labelHeight : 0;
  return std::min(std::floor((0.5 * placement.cell + 14 + label) / 1.35), 0.65 * placement.cell);
}

HoverTagFrame hoverTagFrame(const OverlayContent& content, std::size_t cell,
                            const std::string& text) {
  const Rect r = content.characterRect(cell);
  const double W = content.placement.panelFrame.width();
  const double s = content.placement.scale;
  const double middle =
      (content.placement.labelHeight > 0 ? content.labelBand(cell).midY() : r.maxY() + 8) - 4 * s;
  const double natural = content.theme == AppTheme::serious
                             ? SeriousLabel::size(text).width()
                             : StripNameTag::idealWidth(text, AppTheme::dessert, 1);
  const double w = std::min(W - 2 * hoverTagInset, natural);
  // The upper bound wins when the two cross.
  const double x = std::min(std::max(r.midX(), hoverTagInset + w / 2), W - w / 2 - hoverTagInset);
  return {{x, middle}, w};
}

double hintOpacity(const OverlayContent& content, double now) {
  const double d = content.environment.reduceMotion ? 0.2 : 0.15;
  const double t = (now - content.fold.start()) / d;
  switch (content.fold.kind()) {
    case FoldPhase::Kind::folding:
      return t <= 0 ? 1 : 1 - std::min(t, 1.0);
    case FoldPhase::Kind::unfolding:
      return std::clamp(t, 0.0, 1.0);
    case FoldPhase::Kind::none:
      break;
  }
  return 1;
}

bool foldButtonShown(const OverlayContent& content) {
  return content.showFoldButton && !content.isMoving();
}

bool foldButtonSpins(const OverlayContent& content) {
  return content.theme == AppTheme::dessert && content.isMoving() &&
         !content.environment.reduceMotion;
}

HiddenButton hiddenButton(const OverlayContent& content) {
  const bool spins = foldButtonSpins(content);
  double scale = content.theme == AppTheme::dessert ? 0.5 : 0.7;
  if (spins) scale = 0.15;
  if (content.environment.reduceMotion) scale = 1;
  return {scale, spins ? spunRotation : 0};
}

StripTransition foldButtonTransition(const OverlayContent& content, bool shown, double start) {
  const double from = shown ? 0 : 1;
  const double to = shown ? 1 : 0;
  if (content.environment.reduceMotion) return {start, from, to, StripTransition::easeOut(0.2)};
  if (foldButtonSpins(content)) return {start, from, to, StripTransition::easeIn(0.22)};
  if (shown && content.theme == AppTheme::dessert)
    return {start, from, to, DampedSpring{0.35, 0.5}};
  return {start, from, to, StripTransition::easeOut(0.15)};
}

ButtonPose foldButtonPose(const OverlayContent& content, const Transitions& transitions,
                          double now) {
  const bool shown = foldButtonShown(content);
  const double p = transitions.foldButton ? transitions.foldButton->value(now) : (shown ? 1 : 0);
  const HiddenButton hidden =
      transitions.foldButton ? transitions.foldButtonHidden : hiddenButton(content);
  return {hidden.scale + (1 - hidden.scale) * p, hidden.rotation * (1 - p),
          std::clamp(p, 0.0, 1.0)};
}

double bubbleLineOpacity(const OverlayContent& content, const Transitions& transitions,
                         double now) {
  if (transitions.bubbleLine) return std::clamp(transitions.bubbleLine->value(now), 0.0, 1.0);
  return content.isMoving() ? 0 : 1;
}

StripTransition bubbleLineTransition(bool still, double start) {
  return {start, still ? 0.0 : 1.0, still ? 1.0 : 0.0, StripTransition::easeOut(lineFade)};
}

std::string hintText(const OverlayContent& content, int hidden, const Localizer& localizer) {
  if (content.theme == AppTheme::serious) return localizer.trnc("serious", "%ld개 숨김", hidden);
  return localizer.trnc(std::nullopt, "%ld명 숨김", hidden);
}

namespace {

class Earliest {
 public:
  void consider(std::optional<double> t) {
    if (t && (!soonest_ || *t < *soonest_)) soonest_ = t;
  }
  std::optional<double> soonest() const { return soonest_; }

 private:
  std::optional<double> soonest_;
};

bool isRunning(const std::optional<StripTransition>& transition, double now) {
  return transition && transition->isRunning(now);
}

// The next update of one cell's own art, its character or tile and its name tag.
std::optional<double> cellUpdate(const OverlayContent& content, const Transitions& transitions,
                                 const OverlayContent::Cell& cell,
                                 const ArtEnvironment& environment, double now,
                                 double frameInterval, const CharacterFrames* frames) {
  const Friend& f = *cell.friendRecord;
  if (content.theme == AppTheme::serious)
    return SeriousTile::nextUpdate(environment, transitions.tiles.of(f.id), now, frameInterval);
  Earliest earliest;
  const Rect r = content.characterRect(cell.index);
  earliest.consider(characterContent(content, f, r.width(), nullptr, frames)
                        .nextUpdate(environment, now, frameInterval));
  if (content.placement.labelHeight > 0)
    earliest.consider(nameTag(content, cell).nextUpdate(environment, now, frameInterval));
  return earliest.soonest();
}

// The dessert badge's corner pulse and its calm faces.
std::optional<double> badgeUpdate(const OverlayContent& content, const StripBadge& badge,
                                  double now, double frameInterval) {
  if (content.theme != AppTheme::dessert) return std::nullopt;
  const ArtEnvironment& environment = content.environment;
  Earliest earliest;
  if (badge.waiting >= 1 && !environment.reduceMotion && !environment.paused)
    earliest.consider(StripFoldBadge::pulseTimeline(environment).nextUpdate(now, frameInterval));
  if (!badge.characters.empty()) {
    ArtEnvironment calm = environment;
    calm.calmMotion = true;
    earliest.consider(CharacterView::nextUpdate(calm, now, frameInterval));
  }
  return earliest.soonest();
}

bool buttonRocks(const OverlayContent& content) {
  return content.placement.foldButtonRect && content.theme == AppTheme::dessert &&
         foldButtonShown(content) && !content.environment.reduceMotion;
}

std::optional<double> buttonUpdate(const OverlayContent& content, double after,
                                   double frameInterval) {
  if (!buttonRocks(content)) return std::nullopt;
  const StripFoldButton button(content.theme, content.placement.edge == DockEdge::bottom, true);
  return button.timeline(content.environment).nextUpdate(after, frameInterval);
}

// Drops what is kept for friends no longer on the strip; while none left there is nothing to
// look for.
template <typename Kept>
void forgetLeavers(std::map<std::string, Kept>& kept,
                   const std::vector<OverlayContent::Cell>& cells) {
  if (kept.size() <= cells.size()) return;
  std::erase_if(kept, [&](const auto& entry) {
    return std::none_of(cells.begin(), cells.end(), [&](const OverlayContent::Cell& cell) {
      return cell.friendRecord->id == entry.first;
    });
  });
}

}  // namespace

bool runsEveryFrame(const OverlayContent& content, const Transitions& transitions, double now) {
  if (content.isMoving() || isRunning(transitions.bubbleLine, now) ||
      isRunning(transitions.foldButton, now))
    return true;
  return content.placement.badge && isRunning(transitions.badgeArrival, now) &&
         !content.environment.paused;
}

FrameDates frameDates(const OverlayContent& content, const Transitions& transitions, double after,
                      double frameInterval, const CharacterFrames* frames) {
  FrameDates dates;
  if (content.placement.badge) {
    dates.badge = badgeUpdate(content, *content.placement.badge, after, frameInterval);
    return dates;
  }
  const std::vector<OverlayContent::Cell> cells = content.cells();
  const std::optional<Rect> grabbed = grabbedCell(content, cells);
  dates.cells.reserve(cells.size());
  for (const OverlayContent::Cell& cell : cells)
    dates.cells.push_back(cellUpdate(content, transitions, cell,
                                     environmentFollowing(content, cell, grabbed), after,
                                     frameInterval, frames));
  dates.button = buttonUpdate(content, after, frameInterval);
  return dates;
}

std::optional<double> FrameDates::earliest() const {
  Earliest earliest;
  for (const std::optional<double>& cell : cells) earliest.consider(cell);
  earliest.consider(button);
  earliest.consider(badge);
  return earliest.soonest();
}

QRegion advance(FrameDates& dates, const OverlayContent& content, const Transitions& transitions,
                double now, double frameInterval, const CharacterFrames* frames,
                const Standing* laidOut) {
  // The frame's timer is rounded to whole milliseconds; a date missed by more is the next frame's.
  const auto due = [now](const std::optional<double>& next) { return next && *next <= now + 1e-3; };
  const OverlayPlacement& placement = content.placement;
  const Rect panel(0, 0, placement.panelFrame.width(), placement.panelFrame.height());
  QRegion region;
  if (placement.badge) {
    if (placement.badgeRect && due(dates.badge)) {
      const Rect badge = OverlayGeometry::localRect(*placement.badgeRect, placement.panelFrame);
      region += QtGeometry::alignedToQt(
          badge.insetBy(-foldBadgeRoom * placement.scale, -foldBadgeRoom * placement.scale));
      dates.badge = badgeUpdate(content, *placement.badge, now, frameInterval);
    }
    return region;
  }
  const std::vector<OverlayContent::Cell> fresh =
      laidOut ? std::vector<OverlayContent::Cell>{} : content.cells();
  const std::vector<OverlayContent::Cell>& cells = laidOut ? laidOut->cells : fresh;
  const std::optional<Rect> grabbed = grabbedCell(content, cells);
  for (std::size_t i = 0; i < cells.size() && i < dates.cells.size(); ++i) {
    if (!due(dates.cells[i])) continue;
    const ArtEnvironment environment = environmentFollowing(content, cells[i], grabbed);
    region += laidOut && i < laidOut->areas.size()
                  ? laidOut->areas[i]
                  : QtGeometry::alignedToQt(cellArea(content, cells[i], environment, now));
    dates.cells[i] =
        cellUpdate(content, transitions, cells[i], environment, now, frameInterval, frames);
  }
  if (due(dates.button)) {
    const Rect button = OverlayGeometry::localRect(*placement.foldButtonRect, placement.panelFrame);
    region += QtGeometry::alignedToQt(button.insetBy(-button.width() / 2, -button.height() / 2));
    dates.button = buttonUpdate(content, now, frameInterval);
  }
  return region.intersected(QtGeometry::alignedToQt(panel));
}

std::optional<double> nextFrameAfter(const OverlayContent& content, const Transitions& transitions,
                                     const FrameDates& dates, double now, double frameInterval) {
  Earliest earliest;
  if (runsEveryFrame(content, transitions, now)) earliest.consider(now + frameInterval);
  earliest.consider(dates.earliest());
  return earliest.soonest();
}

QRegion advanceFrame(FrameDates& dates, const OverlayContent& content,
                     const Transitions& transitions, double since, double now, double frameInterval,
                     const CharacterFrames* frames, const Standing* laidOut) {
  // What ran at the last frame needs this one too, to be drawn where it came to rest.
  if (runsEveryFrame(content, transitions, since)) {
    dates = frameDates(content, transitions, now, frameInterval, frames);
    return wholePanel(content);
  }
  return advance(dates, content, transitions, now, frameInterval, frames, laidOut);
}

std::optional<double> nextFrameAfter(const OverlayContent& content, const Transitions& transitions,
                                     double now, double frameInterval,
                                     const CharacterFrames* frames) {
  return nextFrameAfter(content, transitions,
                        frameDates(content, transitions, now, frameInterval, frames), now,
                        frameInterval);
}

QRegion changedRegion(const OverlayContent& content, const Transitions& transitions, double since,
                      double now, double frameInterval, const CharacterFrames* frames) {
  FrameDates dates = frameDates(content, transitions, since, frameInterval, frames);
  return advanceFrame(dates, content, transitions, since, now, frameInterval, frames);
}

QRegion wholePanel(const OverlayContent& content) {
  const Rect panel = content.placement.panelFrame;
  return QRegion(QtGeometry::alignedToQt(Rect(0, 0, panel.width(), panel.height())));
}

Standing standing(const OverlayContent& content, double now) {
  Standing made;
  made.cells = content.cells();
  made.line = StripBubbleLine::layout(content, made.cells);
  // A drag moves every cell's reach from frame to frame.
  if (content.drag) return made;
  const std::optional<Rect> grabbed = grabbedCell(content, made.cells);
  made.areas.reserve(made.cells.size());
  for (const OverlayContent::Cell& cell : made.cells)
    made.areas.push_back(QtGeometry::alignedToQt(
        cellArea(content, cell, environmentFollowing(content, cell, grabbed), now)));
  return made;
}

void paintStrip(QPainter& painter, const OverlayContent& content, const Transitions& transitions,
                double now, KeptShadows* kept, const QRegion* dirty, CharacterFrames* frames,
                const Standing* laidOut) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (content.placement.badge) {
    paintFolded(painter, content, transitions, now);
    painter.restore();
    return;
  }
  const Standing fresh = laidOut ? Standing{} : standing(content, now);
  const Standing& here = laidOut ? *laidOut : fresh;
  const std::vector<OverlayContent::Cell>& cells = here.cells;
  const StripBubbleLine::Line& line = here.line;
  const std::vector<int> order = content.isMoving() ? foldOrder(content) : std::vector<int>{};
  const std::optional<Rect> grabbed = grabbedCell(content, cells);
  const bool still = !content.isMoving();

  paintLeavingBadge(painter, content, now);
  // Only the cells the dirty region reaches are posed and painted.
  std::vector<std::size_t> painted;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool needed =
        !dirty || !still ||
        dirty->intersects(
            i < here.areas.size()
                ? here.areas[i]
                : QtGeometry::alignedToQt(cellArea(
                      content, cells[i], environmentFollowing(content, cells[i], grabbed), now)));
    if (needed) painted.push_back(i);
  }
  std::vector<Pose> poses;
  std::vector<ArtEnvironment> environments;
  poses.reserve(painted.size());
  environments.reserve(painted.size());
  for (const std::size_t i : painted) {
    poses.push_back(foldPose(content, cells[i].index, order, now));
    environments.push_back(environmentFollowing(content, cells[i], grabbed));
  }
  if (kept) forgetLeavers(kept->tags, cells);
  for (std::size_t k = 0; k < painted.size(); ++k)
    paintCharacter(painter, content, transitions, cells[painted[k]], poses[k], environments[k], now,
                   still ? frames : nullptr);
  if (content.placement.labelHeight > 0) {
    for (std::size_t k = 0; k < painted.size(); ++k) {
      const OverlayContent::Cell& cell = cells[painted[k]];
      if (line.tag && line.tag->id == cell.friendRecord->id) continue;
      paintNameTag(painter, content, cell, poses[k], environments[k], now,
                   kept ? &kept->tags[cell.friendRecord->id] : nullptr);
    }
  }
  paintHintPill(painter, content, now, kept);
  if (line.tag && still) paintHoverTag(painter, content, *line.tag, now);
  paintBubbleLine(painter, content, line, bubbleLineOpacity(content, transitions, now), kept);
  if (content.placement.foldButtonRect) paintFoldButton(painter, content, transitions, now);
  painter.restore();
}

}  // namespace StripPicture
