/*
 * Works out when each part of the strip's picture next changes and which area a frame must
 * repaint. datesAfter fills a Dates, nextFrameAfter takes the earliest moment from it, and advance
 * or advanceFrame returns the area of the parts that are due while renewing their dates in place.
 * An empty date means nothing is scheduled for that part. Content with a badge uses only the
 * badge's date, other content only those of the cells and the button. Cells and dates are paired
 * by index, so a Dates has to be worked out again when the cells change.
 */
#include "Strip/Picture/StripFrameDates.h"

#include "Paint/QtGeometry.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/Picture/StripFoldBadge.h"
#include "Strip/Picture/StripFoldButton.h"
#include "Tiles/SeriousTile.h"
#include "View/CharacterView.h"

namespace StripFrameDates {
namespace {

// The rocking fold button reaches this share of its side beyond its square.
constexpr double rockingReach = 0.5;

// Keeps the smallest moment it is offered and passes over empty ones: given none, 5.2 and 5.1 it
// holds 5.1. Offered only empty ones, it stays empty.
class Earliest {
 public:
  void consider(std::optional<double> t) {
    if (t && (!soonest_ || *t < *soonest_)) soonest_ = t;
  }
  std::optional<double> soonest() const { return soonest_; }

 private:
  std::optional<double> soonest_;
};

// The next update of one cell's own art, its character or tile and its name tag.
std::optional<double> cellUpdate(const OverlayContent& content,
                                 const StripMotion::Transitions& transitions,
                                 const OverlayContent::Cell& cell,
                                 const ArtEnvironment& environment, double now,
                                 double frameInterval, const CharacterFrames* frames) {
  // The record is read without a test, so each cell passed here must have one.
  const Friend& f = *cell.friendRecord;
  // In the serious look the tile alone decides the date; the name tag is not asked.
  if (content.theme == AppTheme::serious)
    return SeriousTile::nextUpdate(environment, transitions.tiles.of(f.id), now, frameInterval);
  Earliest earliest;
  const Rect r = content.characterRect(cell.index);
  earliest.consider(StripCells::characterContent(content, f, r.width(), nullptr, frames)
                        .nextUpdate(environment, now, frameInterval));
  if (content.placement.labelHeight > 0)
    earliest.consider(
        StripCells::nameTag(content, cell).nextUpdate(environment, now, frameInterval));
  return earliest.soonest();
}

// The dessert badge's corner pulse and its calm faces.
std::optional<double> badgeUpdate(const OverlayContent& content, const StripBadge& badge,
                                  double now, double frameInterval) {
  if (content.theme != AppTheme::dessert) return std::nullopt;
  const ArtEnvironment& environment = content.environment;
  Earliest earliest;
  // The pulse belongs to the waiting count, so with nobody waiting, under reduced motion or while
  // paused it asks for no frames.
  if (badge.waiting >= 1 && !environment.reduceMotion && !environment.paused)
    earliest.consider(StripFoldBadge::pulseTimeline(environment).nextUpdate(now, frameInterval));
  if (!badge.characters.empty()) {
    // The date is asked for with calm motion switched on in a copy, whatever the strip's own
    // setting, which stays untouched.
    ArtEnvironment calm = environment;
    calm.calmMotion = true;
    earliest.consider(CharacterView::nextUpdate(calm, now, frameInterval));
  }
  return earliest.soonest();
}

// buttonUpdate gives a date only when this holds, and this requires a button rectangle. That is
// why advance can read the rectangle once the button's date is due, provided the dates were made
// from the same placement.
bool buttonRocks(const OverlayContent& content) {
  return content.placement.foldButtonRect && content.theme == AppTheme::dessert &&
         StripMotion::foldButtonShown(content) && !content.environment.reduceMotion;
}

std::optional<double> buttonUpdate(const OverlayContent& content, double after,
                                   double frameInterval) {
  if (!buttonRocks(content)) return std::nullopt;
  // `showing` is simply true here, as buttonRocks has already checked that the button is shown.
  const StripFoldButton button(content.theme, content.placement.edge == DockEdge::bottom, true);
  return button.timeline(content.environment).nextUpdate(after, frameInterval);
}

}  // namespace

Dates datesAfter(const OverlayContent& content, const StripMotion::Transitions& transitions,
                 double after, double frameInterval, const CharacterFrames* frames) {
  Dates dates;
  // The folded strip has no cells or button to time, so their dates stay empty.
  if (content.placement.badge) {
    dates.badge = badgeUpdate(content, *content.placement.badge, after, frameInterval);
    return dates;
  }
  const std::vector<OverlayContent::Cell> cells = content.cells();
  // Found once for the whole strip, since each cell's environment is worked out from it.
  const std::optional<Rect> grabbed = StripCells::grabbedCell(content, cells);
  dates.cells.reserve(cells.size());
  for (const OverlayContent::Cell& cell : cells)
    dates.cells.push_back(cellUpdate(content, transitions, cell,
                                     StripCells::environmentFollowing(content, cell, grabbed),
                                     after, frameInterval, frames));
  dates.button = buttonUpdate(content, after, frameInterval);
  return dates;
}

std::optional<double> Dates::earliest() const {
  Earliest earliest;
  for (const std::optional<double>& cell : cells) earliest.consider(cell);
  earliest.consider(button);
  earliest.consider(badge);
  return earliest.soonest();
}

QRegion advance(Dates& dates, const OverlayContent& content,
                const StripMotion::Transitions& transitions, double now, double frameInterval,
                const CharacterFrames* frames, const StripCells::Standing* laidOut) {
  // The frame's timer is rounded to whole milliseconds; a date missed by more is the next frame's.
  const auto due = [now](const std::optional<double>& next) { return next && *next <= now + 1e-3; };
  const OverlayPlacement& placement = content.placement;
  const Rect panel(0, 0, placement.panelFrame.width(), placement.panelFrame.height());
  QRegion region;
  if (placement.badge) {
    if (placement.badgeRect && due(dates.badge)) {
      // The negative inset grows the rectangle by the badge's reach, so that its shadow and corner
      // count are repainted too: at scale 1.5 by 30 on each side.
      const Rect badge = OverlayGeometry::localRect(*placement.badgeRect, placement.panelFrame);
      region += QtGeometry::alignedToQt(badge.insetBy(-StripFoldBadge::reach * placement.scale,
                                                      -StripFoldBadge::reach * placement.scale));
      // The new date counts from `now`, not from the date that was due, so a late frame skips what
      // it missed instead of catching up step by step.
      dates.badge = badgeUpdate(content, *placement.badge, now, frameInterval);
    }
    return region;
  }
  // Cells already laid out are used as they are; otherwise they are listed here. `fresh` must live
  // as long as the loop below, because `cells` is a reference that may point to it.
  const std::vector<OverlayContent::Cell> fresh =
      laidOut ? std::vector<OverlayContent::Cell>{} : content.cells();
  const std::vector<OverlayContent::Cell>& cells = laidOut ? laidOut->cells : fresh;
  const std::optional<Rect> grabbed = StripCells::grabbedCell(content, cells);
  // Stops at the end of the shorter list, so neither is read past its end.
  for (std::size_t i = 0; i < cells.size() && i < dates.cells.size(); ++i) {
    if (!due(dates.cells[i])) continue;
    const ArtEnvironment environment = StripCells::environmentFollowing(content, cells[i], grabbed);
    // An area laid out earlier saves working it out again; a cell without one has its area
    // computed for `now`.
    region +=
        laidOut && i < laidOut->areas.size()
            ? laidOut->areas[i]
            : QtGeometry::alignedToQt(StripCells::cellArea(content, cells[i], environment, now));
    dates.cells[i] =
        cellUpdate(content, transitions, cells[i], environment, now, frameInterval, frames);
  }
  if (due(dates.button)) {
    // Half a side is added all round for the rocking face: a button 30 wide repaints an area 60
    // wide.
    const Rect button = OverlayGeometry::localRect(*placement.foldButtonRect, placement.panelFrame);
    region += QtGeometry::alignedToQt(
        button.insetBy(-button.width() * rockingReach, -button.height() * rockingReach));
    dates.button = buttonUpdate(content, now, frameInterval);
  }
  // The grown areas can stick out of the panel, so the result is cut back to it.
  return region.intersected(QtGeometry::alignedToQt(panel));
}

std::optional<double> nextFrameAfter(const OverlayContent& content,
                                     const StripMotion::Transitions& transitions,
                                     const Dates& dates, double now, double frameInterval) {
  Earliest earliest;
  // A running motion asks for the very next display frame, but an earlier date among the parts
  // still wins.
  if (StripMotion::runsEveryFrame(content, transitions, now))
    earliest.consider(now + frameInterval);
  earliest.consider(dates.earliest());
  return earliest.soonest();
}

QRegion advanceFrame(Dates& dates, const OverlayContent& content,
                     const StripMotion::Transitions& transitions, double since, double now,
                     double frameInterval, const CharacterFrames* frames,
                     const StripCells::Standing* laidOut) {
  // What ran at the last frame needs this one too, to be drawn where it came to rest.
  if (StripMotion::runsEveryFrame(content, transitions, since)) {
    // The whole panel is redrawn, so each date is renewed, due or not; otherwise the next call to
    // advance would work from stale ones.
    dates = datesAfter(content, transitions, now, frameInterval, frames);
    return wholePanel(content);
  }
  return advance(dates, content, transitions, now, frameInterval, frames, laidOut);
}

std::optional<double> nextFrameAfter(const OverlayContent& content,
                                     const StripMotion::Transitions& transitions, double now,
                                     double frameInterval, const CharacterFrames* frames) {
  return nextFrameAfter(content, transitions,
                        datesAfter(content, transitions, now, frameInterval, frames), now,
                        frameInterval);
}

QRegion changedRegion(const OverlayContent& content, const StripMotion::Transitions& transitions,
                      double since, double now, double frameInterval,
                      const CharacterFrames* frames) {
  // The dates must start from `since`: counted from `now`, a change falling between the two would
  // be missed. They are dropped once the region is known.
  Dates dates = datesAfter(content, transitions, since, frameInterval, frames);
  return advanceFrame(dates, content, transitions, since, now, frameInterval, frames);
}

QRegion wholePanel(const OverlayContent& content) {
  const Rect panel = content.placement.panelFrame;
  // Only the panel's size counts; the region is local to the panel and so starts at 0, 0.
  return QRegion(QtGeometry::alignedToQt(Rect(0, 0, panel.width(), panel.height())));
}

}  // namespace StripFrameDates
