#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QSizeF>

#include "Geometry/Point.h"
#include "State/CorvelState.h"
#include "Strip/Picture/OverlayContent.h"
#include "Text/TextMeasure.h"

// Which friends speak on the strip, where their bubbles stand along it, and where the hover chip
// that names the friend under the pointer goes: on the line, or as a tag at its character.
namespace StripBubbleLine {

inline constexpr std::string_view hoverPrefix = "hover:";
// How far beyond the strip the anchors stand, and how far above its anchor a bubble's bottom.
inline constexpr double anchorGap = 4;
inline constexpr double bubbleLift = 6;

struct PlacedBubble {
  // The friend's id, or "hover:" and its id for the chip.
  std::string id;
  std::string text;
  bool attention = false;
  CorvelState state;
  // Panel-local; where a tail would touch.
  Point anchor;
  QSizeF size;
  // Along the strip's axis: x on the bottom, y on a side.
  double start = 0;
  int more = 0;

  bool operator==(const PlacedBubble&) const = default;
};

// The chip drawn at its character, for want of room on the line.
struct HoverTag {
  std::string id;
  std::size_t cell = 0;
  std::string text;

  bool operator==(const HoverTag&) const = default;
};

struct Line {
  std::vector<PlacedBubble> bubbles;
  std::optional<HoverTag> tag;

  bool operator==(const Line&) const = default;
};

// "name · state · place", the place only when the friend has one.
std::string hoverText(const Friend& friendRecord, AppTheme theme,
                      const Localizer& localizer = Localizer::current());

// The size a bubble of the theme needs for a text.
QSizeF measuredSize(const std::string& text, AppTheme theme, const TextMeasure& measure);

Line layout(const OverlayContent& content, const std::vector<OverlayContent::Cell>& cells,
            const TextMeasure& measure = TextMetrics::measured,
            const Localizer& localizer = Localizer::current());

// Where a bubble's centre is drawn, on its edge.
Point centre(const PlacedBubble& bubble, DockEdge edge);

}  // namespace StripBubbleLine
