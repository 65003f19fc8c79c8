#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QPainter>
#include <QRegion>

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Paint/KeptPicture.h"
#include "Paint/ShadowLayer.h"
#include "Strip/Picture/OverlayContent.h"
#include "Strip/Picture/StripBubbleLine.h"
#include "Strip/Picture/StripTransition.h"
#include "Tags/StripNameTag.h"
#include "Tiles/TileTransitions.h"
#include "View/CharacterFrames.h"

// The strip's picture at one moment, in panel-local coordinates: characters, name tags, the hint
// pill, the hover tag, the bubble line and the fold button, or the folded badge alone. Pure
// apart from the painter, so that a host and an offscreen render draw the same.
namespace StripPicture {

// The fold button's look while hidden; it moves from or to it as it hides or shows.
struct HiddenButton {
  double scale = 1;
  double rotation = 0;

  bool operator==(const HiddenButton&) const = default;
};

// The implicit animations, each set when its watched value flipped.
struct Transitions {
  // The bubble line's opacity.
  std::optional<StripTransition> bubbleLine;
  // The fold button's shown value, 0 hidden to 1 shown, and the hidden look it leaves or takes.
  std::optional<StripTransition> foldButton;
  HiddenButton foldButtonHidden;
  // The folded badge's entrance.
  std::optional<StripTransition> badgeArrival;
  // The plain tiles' colour changes.
  TileTransitions tiles;
};

// Shadowed drawings a host keeps from frame to frame, so that the ones that did not change are
// not blurred again: the bubbles, by id, the hint pill, and by friend the name tags.
struct KeptShadows {
  std::map<std::string, ShadowLayer::Kept> bubbles;
  ShadowLayer::Kept hintPill;
  std::map<std::string, KeptPicture<StripNameTag>> tags;
};

struct Pose {
  Point centre;
  double scale = 1;
  double opacity = 1;

  bool operator==(const Pose&) const = default;
};

struct ButtonPose {
  double scale = 1;
  double rotation = 0;
  double opacity = 1;

  bool operator==(const ButtonPose&) const = default;
};

// Each cell's place in the fold, farthest from the fold target first; empty while folded or
// without an end cell.
std::vector<int> foldOrder(const OverlayContent& content);
Pose foldPose(const OverlayContent& content, std::size_t cell, const std::vector<int>& order,
              double now);

// What a cell's art is drawn in: the friend's calm, and in the dessert look the drag as it follows
// the grabbed cell (order 0 without one).
ArtEnvironment cellEnvironment(const OverlayContent& content, const OverlayContent::Cell& cell);

// The done burst's radius: the cell's half and the label's height, within 0.65 of the cell.
double doneBurstRadius(const OverlayPlacement& placement);

double hintOpacity(const OverlayContent& content, double now);

// Whether the button shows, whether it spins away, and how it looks hidden right now.
bool foldButtonShown(const OverlayContent& content);
bool foldButtonSpins(const OverlayContent& content);
HiddenButton hiddenButton(const OverlayContent& content);
// The animation that takes the button to `shown` from the moment `start`.
StripTransition foldButtonTransition(const OverlayContent& content, bool shown, double start);
ButtonPose foldButtonPose(const OverlayContent& content, const Transitions& transitions,
                          double now);

// The line's opacity: 1 while still, 0 during a fold phase.
double bubbleLineOpacity(const OverlayContent& content, const Transitions& transitions, double now);
StripTransition bubbleLineTransition(bool still, double start);

// Where the hover tag stands at its character: its centre and the width it is kept inside the
// panel by (the dessert tag is also cut to it).
struct HoverTagFrame {
  Point centre;
  double width = 0;

  bool operator==(const HoverTagFrame&) const = default;
};
HoverTagFrame hoverTagFrame(const OverlayContent& content, std::size_t cell,
                            const std::string& text);

// The hint pill's text in the look's wording.
std::string hintText(const OverlayContent& content, int hidden,
                     const Localizer& localizer = Localizer::current());

// Whether something moves every display frame at `now`: the fold, a drag, a fade, the arriving
// badge.
bool runsEveryFrame(const OverlayContent& content, const Transitions& transitions, double now);

// What a content's picture is laid out as for as long as it stands, which a host works out once
// for it rather than at every paint: its cells, the bubble line, and each cell's area in the
// panel's pixels (none during a drag, which moves them every frame).
struct Standing {
  std::vector<OverlayContent::Cell> cells;
  StripBubbleLine::Line line;
  std::vector<QRect> areas;
};
Standing standing(const OverlayContent& content, double now);

// When each part of the picture next changes after some moment, kept from frame to frame so
// that a frame works out again only the dates of the parts it redraws: by cell, the fold button,
// the folded badge. With `frames`, a calm character changes only when its kept pose or blink does.
struct FrameDates {
  std::vector<std::optional<double>> cells;
  std::optional<double> button;
  std::optional<double> badge;

  std::optional<double> earliest() const;
};
FrameDates frameDates(const OverlayContent& content, const Transitions& transitions, double after,
                      double frameInterval, const CharacterFrames* frames = nullptr);
// The panel-local area of the parts whose date has come by `now`, each over what it paints (the
// cells' areas from `laidOut` where given); their dates move on to the next after `now`.
QRegion advance(FrameDates& dates, const OverlayContent& content, const Transitions& transitions,
                double now, double frameInterval, const CharacterFrames* frames = nullptr,
                const Standing* laidOut = nullptr);
QRegion wholePanel(const OverlayContent& content);

// When the picture next changes after `now`, from the kept dates, a display frame taking
// `frameInterval`; none until an input changes.
std::optional<double> nextFrameAfter(const OverlayContent& content, const Transitions& transitions,
                                     const FrameDates& dates, double now, double frameInterval);
// What changes after the frame at `since` up to `now`, the dates moving on with it: the whole
// panel after a frame at which something ran every frame, else what `advance` finds.
QRegion advanceFrame(FrameDates& dates, const OverlayContent& content,
                     const Transitions& transitions, double since, double now, double frameInterval,
                     const CharacterFrames* frames = nullptr, const Standing* laidOut = nullptr);

// The same from dates worked out afresh after `now`, and after `since`.
std::optional<double> nextFrameAfter(const OverlayContent& content, const Transitions& transitions,
                                     double now, double frameInterval,
                                     const CharacterFrames* frames = nullptr);
QRegion changedRegion(const OverlayContent& content, const Transitions& transitions, double since,
                      double now, double frameInterval, const CharacterFrames* frames = nullptr);

// With `dirty`, the characters and name tags of cells whose area misses it are not painted: a
// frame that only moves the fold button or one cell need not draw the whole strip again. With
// `frames`, the still strip's characters are drawn from the pictures kept there; with `laidOut`,
// the content's standing layout is taken from there.
void paintStrip(QPainter& painter, const OverlayContent& content, const Transitions& transitions,
                double now, KeptShadows* kept = nullptr, const QRegion* dirty = nullptr,
                CharacterFrames* frames = nullptr, const Standing* laidOut = nullptr);

}  // namespace StripPicture
