/*
 * Works out how a friend's cell is drawn and how much of the panel it can touch. standing()
 * gathers the cells, the bubble line and the areas for a content in one go. An area comes from
 * cellArea(), which joins the character's overflow and the name tag for a still cell and falls
 * back on the wide cellReach() otherwise. tagFrame() and tagReach() describe the tag for that, so
 * they have to go on matching what is painted.
 */
#include "Strip/Picture/StripCells.h"

#include <map>
#include <string>

#include "Animations/DoneBurst.h"
#include "Animations/WakeUp.h"
#include "Drag/DragMotion.h"
#include "Paint/QtGeometry.h"
#include "View/CharacterView.h"

namespace StripCells {
namespace {

// A name tag draws its shadow within this room round it, and this much lower.
constexpr double tagRoom = 4;
constexpr double tagShadowDrop = 4;
// A cell's area takes in a pixel of antialiasing round what it paints.
constexpr double antialiasingRoom = 1;

std::optional<double> startOf(const std::map<std::string, double>& starts, const std::string& id) {
  const auto found = starts.find(id);
  return found == starts.end() ? std::nullopt : std::optional(found->second);
}

bool playing(std::optional<double> start, double duration, double t) {
  // The start counts and the end does not: from 10 with a duration of 2, it plays at 10 and 11.9
  // but not at 12.
  return start && t >= *start && t - *start < duration;
}

}  // namespace

ArtEnvironment environmentFollowing(const OverlayContent& content, const OverlayContent::Cell& cell,
                                    const std::optional<Rect>& grabbed) {
  ArtEnvironment environment = content.environment;
  environment.calmMotion = content.isCalm(cell.friendRecord->id);
  // The copied environment may carry a drag already; a cell is to have one only under the
  // conditions below.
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

QRectF characterFrame(const Rect& r) {
  // The width sets both sides: a 40 × 50 rect at the origin gives the square from (0, 5) to (40,
  // 45).
  return {r.midX() - r.width() / 2, r.midY() - r.width() / 2, r.width(), r.width()};
}

// The returned callbacks hold `frames` and `schedule` as bare pointers, so both have to outlive
// the content. The start times are copied, so a later change in the maps needs a new content.
ArtContent characterContent(const OverlayContent& content, const Friend& f, double side,
                            CharacterFrames* frames, const CharacterFrames* schedule) {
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

Rect cellReach(const OverlayContent& content, std::size_t cell) {
  const Rect r = content.characterRect(cell);
  const Rect band = content.labelBand(cell);
  // A negative inset grows the rect, here by a whole character on every side: a 40 × 40 character
  // with a 40 × 12 band right below it reaches 120 × 132.
  return r.united(band).insetBy(-r.width(), -r.height());
}

TagFrame tagFrame(const OverlayContent& content, std::size_t cell, const StripNameTag& tag,
                  Point centre) {
  const Rect r = content.characterRect(cell);
  const Rect band = content.labelBand(cell);
  const QSizeF size = tag.size();
  // Only the offset between band and character is used, so the tag goes along when `centre` is a
  // moved one. The frame is centred on the origin and has to be translated by `at`.
  return {{centre.x + band.midX() - r.midX(),
           centre.y + band.midY() - r.midY() - tagLift * content.placement.scale},
          QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height())};
}

QRectF tagReach(const QRectF& frame) {
  // A 40 × 12 frame becomes 48 × 24: 4 on three sides and 8 below.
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

Rect cellArea(const OverlayContent& content, const OverlayContent::Cell& cell,
              const ArtEnvironment& environment, double now) {
  const Friend& f = *cell.friendRecord;
  // Being in either map is enough for the wide area, whether or not the animation's time has run
  // out.
  if (content.theme == AppTheme::serious || content.celebrating.contains(f.id) ||
      content.waking.contains(f.id))
    return cellReach(content, cell.index);
  const Rect r = content.characterRect(cell.index);
  const QRectF frame = characterFrame(r);
  const CharacterView view(f.character, f.state, r.width());
  QRectF area = view.overflowRect(environment, now).translated(frame.topLeft());
  if (content.placement.labelHeight > 0) {
    const TagFrame tag = tagFrame(content, cell.index, nameTag(content, cell), r.centre());
    area |= tagReach(tag.frame).translated(QtGeometry::toQt(tag.at));
  }
  area.adjust(-antialiasingRoom, -antialiasingRoom, antialiasingRoom, antialiasingRoom);
  return QtGeometry::fromQt(area);
}

ArtEnvironment cellEnvironment(const OverlayContent& content, const OverlayContent::Cell& cell) {
  // Finds the cells and the grabbed one anew at each call; a loop over cells does better with
  // environmentFollowing().
  return environmentFollowing(content, cell, grabbedCell(content, content.cells()));
}

double doneBurstRadius(const OverlayPlacement& placement) {
  const double label = placement.edge == DockEdge::bottom ? placement.labelHeight : 0;
  // A cell of 100 without a label gives floor(64 / 1.35) = 47, under the limit of 65; a cell of 60
  // with a label of 14 at the bottom gives 42, which the limit cuts to 39.
  return std::min(std::floor((0.5 * placement.cell + 14 + label) / 1.35), 0.65 * placement.cell);
}

Standing standing(const OverlayContent& content, double now) {
  Standing made;
  made.cells = content.cells();
  made.line = StripBubbleLine::layout(content, made.cells);
  // A drag moves every cell's reach from frame to frame.
  if (content.drag) return made;
  const std::optional<Rect> grabbed = grabbedCell(content, made.cells);
  made.areas.reserve(made.cells.size());
  // The areas stand in the order of the cells, so one index serves both.
  for (const OverlayContent::Cell& cell : made.cells)
    made.areas.push_back(QtGeometry::alignedToQt(
        cellArea(content, cell, environmentFollowing(content, cell, grabbed), now)));
  return made;
}

}  // namespace StripCells
