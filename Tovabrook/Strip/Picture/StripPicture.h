#pragma once

#include <cstddef>
#include <map>
#include <string>

#include <QPainter>
#include <QRegion>

#include "Geometry/Point.h"
#include "L10n/Localizer.h"
#include "Paint/KeptPicture.h"
#include "Paint/ShadowLayer.h"
#include "Strip/Picture/OverlayContent.h"
#include "Strip/Picture/StripCells.h"
#include "Strip/Picture/StripMotion.h"
#include "Tags/StripNameTag.h"
#include "View/CharacterFrames.h"

// The strip's picture at one moment, in panel-local coordinates: characters, name tags, the hint
// pill, the hover tag, the bubble line and the fold button, or the folded badge alone. Pure
// apart from the painter, so that a host and an offscreen render draw the same.
namespace StripPicture {

// Shadowed drawings a host keeps from frame to frame, so that the ones that did not change are
// not blurred again: the bubbles, by id, the hint pill, and by friend the name tags.
struct KeptShadows {
  std::map<std::string, ShadowLayer::Kept> bubbles;
  ShadowLayer::Kept hintPill;
  std::map<std::string, KeptPicture<StripNameTag>> tags;
};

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

// With `dirty`, the characters and name tags of cells whose area misses it are not painted: a
// frame that only moves the fold button or one cell need not draw the whole strip again. With
// `frames`, the still strip's characters are drawn from the pictures kept there; with `laidOut`,
// the content's standing layout is taken from there.
void paintStrip(QPainter& painter, const OverlayContent& content,
                const StripMotion::Transitions& transitions, double now,
                KeptShadows* kept = nullptr, const QRegion* dirty = nullptr,
                CharacterFrames* frames = nullptr, const StripCells::Standing* laidOut = nullptr);

}  // namespace StripPicture
