#pragma once

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

// Places the speech bubbles of one strip along one axis (x along the bottom, y on a side):
// which are shown, where each starts, how many hidden ones each stands for, and where the hover
// chip goes. Earlier requests have priority.
namespace BubbleLayout {

inline constexpr double defaultGap = 6;
// How far inside a bubble's ends its tail must stay; a side strip passes infinity.
inline constexpr double defaultTailRoom = 18;

struct Request {
  double anchor = 0;  // where the tail must point
  double length = 0;  // the bubble's extent along the axis

  bool operator==(const Request&) const = default;
};

struct Placed {
  std::size_t index = 0;  // of the request
  double start = 0;
  int more = 0;  // rejected requests counted on this bubble

  bool operator==(const Placed&) const = default;
};

// A closed range of the axis.
struct Range {
  double lower = 0;
  double upper = 0;
};

struct ChipLine {
  double start = 0;
  bool operator==(const ChipLine&) const = default;
};
// No room on the line: the chip shows as a plain name tag.
struct NameTag {
  bool operator==(const NameTag&) const = default;
};
using Chip = std::variant<ChipLine, NameTag>;

struct Layout {
  std::vector<Placed> bubbles;  // by ascending index
  std::optional<Chip> chip;     // none when no chip was asked for

  bool operator==(const Layout&) const = default;
};

std::vector<Placed> place(const std::vector<Request>& requests, Range within, double gap,
                          double tailRoom);

// The layout, then the owner's bubble (the friend carrying the chip) is taken out in favour of
// the chip, which goes into a free place on the line or becomes a name tag.
Layout placeWithChip(const std::vector<Request>& requests, const std::optional<Request>& chip,
                     std::optional<std::size_t> owner, Range within, double gap, double tailRoom);

}  // namespace BubbleLayout
