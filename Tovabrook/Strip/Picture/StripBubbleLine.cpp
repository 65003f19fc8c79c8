/*
 * Decides what is said along the strip and where. layout() collects the friends whose state has a
 * label, adds a chip for the hovered one, and reduces each to a position and a length along the
 * edge for BubbleLayout to arrange. The answer refers back to the speakers by index, so the
 * requests have to keep their order. Anchors, starts and the panel's length share the panel's own
 * coordinates, and centre() turns a placed bubble into the point it is drawn at.
 */
#include "Strip/Picture/StripBubbleLine.h"

#include <limits>

#include "Friends/StateDescription.h"
#include "Strip/BubbleLayout.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/OverlayText.h"
#include "Strip/Picture/SpeechBubble.h"
#include "Tags/NameTag.h"
#include "Tiles/SeriousLabel.h"

namespace StripBubbleLine {
namespace {

struct Candidate {
  // Points into the cells given to layout(), so a candidate must not outlive them.
  const OverlayContent::Cell* cell;
  std::string text;
  Point anchor;
  QSizeF size;
};

Candidate candidate(const OverlayContent& content, const OverlayContent::Cell& cell,
                    std::string text, const TextMeasure& measure) {
  const OverlayPlacement& placement = content.placement;
  const Point anchor = content.local(OverlayGeometry::bubbleAnchor(
      placement.cells[cell.index], placement.cells, placement.edge, anchorGap));
  // Measured before the text is moved into the candidate; after the move the string's contents
  // can't be relied on.
  const QSizeF size = measuredSize(text, content.theme, measure);
  return {&cell, std::move(text), anchor, size};
}

BubbleLayout::Request request(const Candidate& each, DockEdge edge) {
  // Only the axis along the edge counts: x and width at the bottom, y and height on a side.
  if (edge == DockEdge::bottom) return {each.anchor.x, each.size.width()};
  return {each.anchor.y, each.size.height()};
}

}  // namespace

std::string hoverText(const Friend& friendRecord, AppTheme theme, const Localizer& localizer) {
  std::string text =
      NameTag::truncated(friendRecord.name) + " · " + friendRecord.state.label(localizer, theme);
  if (const std::optional<std::string> place = StateDescription::place(friendRecord, localizer))
    text += " · " + *place;
  return text;
}

QSizeF measuredSize(const std::string& text, AppTheme theme, const TextMeasure& measure) {
  return theme == AppTheme::serious ? SeriousLabel::size(text, measure)
                                    : SpeechBubble::size(text, measure);
}

Line layout(const OverlayContent& content, const std::vector<OverlayContent::Cell>& cells,
            const TextMeasure& measure, const Localizer& localizer) {
  const OverlayPlacement& placement = content.placement;
  const DockEdge edge = placement.edge;

  std::vector<Candidate> speakers;
  std::optional<std::size_t> owner;
  for (const OverlayContent::Cell& cell : cells) {
    const Friend& f = *cell.friendRecord;
    std::optional<std::string> text = OverlayText::label(f.name, f.state, content.theme, localizer);
    if (!text) continue;
    // The index this speaker is about to get, taken before it is added. It tells the layout which
    // bubble belongs to the hovered friend.
    if (content.hovered == f.id && !owner) owner = speakers.size();
    speakers.push_back(candidate(content, cell, std::move(*text), measure));
  }

  std::optional<Candidate> chip;
  if (content.hovered) {
    for (const OverlayContent::Cell& cell : cells) {
      if (cell.friendRecord->id != *content.hovered) continue;
      chip = candidate(content, cell, hoverText(*cell.friendRecord, content.theme, localizer),
                       measure);
      break;
    }
  }
  if (!chip) owner.reset();

  std::vector<BubbleLayout::Request> requests;
  requests.reserve(speakers.size());
  for (const Candidate& each : speakers) requests.push_back(request(each, edge));
  const double length =
      edge == DockEdge::bottom ? placement.panelFrame.width() : placement.panelFrame.height();
  const double tailRoom = edge == DockEdge::bottom ? BubbleLayout::defaultTailRoom
                                                   : std::numeric_limits<double>::infinity();
  const BubbleLayout::Layout placed = BubbleLayout::placeWithChip(
      requests, chip ? std::optional(request(*chip, edge)) : std::nullopt, owner, {0, length},
      BubbleLayout::defaultGap, tailRoom);

  Line line;
  for (const BubbleLayout::Placed& each : placed.bubbles) {
    const Candidate& speaker = speakers[each.index];
    const Friend& f = *speaker.cell->friendRecord;
    line.bubbles.push_back(
        {f.id, speaker.text, true, f.state, speaker.anchor, speaker.size, each.start, each.more});
  }
  if (chip && placed.chip) {
    const Friend& f = *chip->cell->friendRecord;
    // The chip joins the line as one more bubble when the layout placed it there; otherwise it
    // becomes a tag at the friend's cell. The prefix keeps its id apart from the plain one that
    // the same friend's speaking bubble carries.
    if (const auto* onLine = std::get_if<BubbleLayout::ChipLine>(&*placed.chip)) {
      line.bubbles.push_back({std::string(hoverPrefix) + f.id, chip->text, false, f.state,
                              chip->anchor, chip->size, onLine->start, 0});
    } else {
      line.tag = HoverTag{f.id, chip->cell->index, chip->text};
    }
  }
  return line;
}

Point centre(const PlacedBubble& bubble, DockEdge edge) {
  const double w = bubble.size.width();
  const double h = bubble.size.height();
  switch (edge) {
    case DockEdge::bottom:
      // With start 100, size 62 × 25 and an anchor at y 50, the bottom is at 44 and the centre at
      // (131, 31.5).
      return {bubble.start + w / 2, bubble.anchor.y - bubbleLift - h / 2};
    case DockEdge::left:
      // On a side the bubble begins right at the anchor and extends away from it, without the
      // lift.
      return {bubble.anchor.x + w / 2, bubble.start + h / 2};
    case DockEdge::right:
      return {bubble.anchor.x - w / 2, bubble.start + h / 2};
  }
  return {};
}

}  // namespace StripBubbleLine
