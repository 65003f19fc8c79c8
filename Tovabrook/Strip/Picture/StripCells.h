#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QRect>
#include <QRectF>

#include "Animations/ArtContent.h"
#include "Friends/Friend.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Motion/ArtEnvironment.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/Picture/OverlayContent.h"
#include "Strip/Picture/StripBubbleLine.h"
#include "Tags/StripNameTag.h"
#include "View/CharacterFrames.h"

// What the strip's picture works out for each of its cells, in panel-local coordinates: the
// environment its art is drawn in, its character, its name tag and where that stands, and the
// area the cell paints.
namespace StripCells {

// A name tag stands this far above its band's middle, at scale 1.
inline constexpr double tagLift = 4;

// What a cell's art is drawn in: the friend's calm, and in the dessert look the drag as it follows
// the grabbed cell (order 0 without one).
ArtEnvironment cellEnvironment(const OverlayContent& content, const OverlayContent::Cell& cell);
// The same with the grabbed friend's cell already found.
ArtEnvironment environmentFollowing(const OverlayContent& content, const OverlayContent::Cell& cell,
                                    const std::optional<Rect>& grabbed);
// The cell of the friend the carried strip was picked up by; none when it was no friend.
std::optional<Rect> grabbedCell(const OverlayContent& content,
                                const std::vector<OverlayContent::Cell>& cells);

// The done burst's radius: the cell's half and the label's height, within 0.65 of the cell.
double doneBurstRadius(const OverlayPlacement& placement);

// The dessert's square, centred in the character rect.
QRectF characterFrame(const Rect& r);
// A friend's dessert inside its wake-up, inside its done burst, drawn through `frames` where it
// can and scheduled by `schedule`'s changes.
ArtContent characterContent(const OverlayContent& content, const Friend& f, double side,
                            CharacterFrames* frames = nullptr,
                            const CharacterFrames* schedule = nullptr);

// What a cell may paint, posed or not: room for the hop, the sparkles and the badge.
Rect cellReach(const OverlayContent& content, std::size_t cell);

// Where a cell's name tag stands, unposed: its centre, and its frame about it.
struct TagFrame {
  Point at;
  QRectF frame;
};
TagFrame tagFrame(const OverlayContent& content, std::size_t cell, const StripNameTag& tag,
                  Point centre);
// What a tag in that frame paints, its shadow with it.
QRectF tagReach(const QRectF& frame);
StripNameTag nameTag(const OverlayContent& content, const OverlayContent::Cell& cell);

// What a still cell paints: its character's canvas and badge, and its name tag; where an
// animation wraps the character, or in the plain look, its whole reach.
Rect cellArea(const OverlayContent& content, const OverlayContent::Cell& cell,
              const ArtEnvironment& environment, double now);

// What a content's picture is laid out as for as long as it stands, which a host works out once
// for it rather than at every paint: its cells, the bubble line, and each cell's area in the
// panel's pixels (none during a drag, which moves them every frame).
struct Standing {
  std::vector<OverlayContent::Cell> cells;
  StripBubbleLine::Line line;
  std::vector<QRect> areas;
};
Standing standing(const OverlayContent& content, double now);

}  // namespace StripCells
