/*
 * Turns the plain fields of the struct into the layout and content types of the live strip, and
 * lets the strip's own code lay out and draw them. The layout counts upwards from the bottom of
 * the canvas while the painter counts downwards from its top, so both painting and the pointer
 * position flip the vertical axis. The placement is worked out anew at each call.
 */
#include "Render/MarketingStrip.h"

#include "L10n/Localizer.h"
#include "Strip/Controller/StripLayout.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/Picture/StripHintPill.h"
#include "Strip/Picture/StripMotion.h"
#include "Strip/Picture/StripPicture.h"
#include "Strip/StripRows.h"
#include "Strip/StripSize.h"

namespace {

constexpr double hiddenInset = 8;

}  // namespace

OverlayPlacement MarketingStrip::placement() const {
  // The second rectangle is what the Dock and menu bar leave free. A canvas of 1000 × 262 with 86
  // for the Dock and nothing on top gives y 86 and height 176.
  const ScreenInfo screen{
      std::nullopt, Rect(0, 0, canvas.width, canvas.height),
      Rect(0, dockReserve, canvas.width, canvas.height - dockReserve - topReserve)};
  const StripShape shape{.offset = offset,
                         .names = names,
                         .direction = std::nullopt,
                         .rows = StripRows::one,
                         .size = StripSize::medium,
                         .bodyDrop = 0};
  // Stays at its default without a hint; with one, it is measured from the same wording and theme
  // the strip uses.
  Size hintSize;
  if (hint) {
    OverlayContent wording;
    wording.theme = theme;
    hintSize = StripHintPill::size(StripPicture::hintText(wording, *hint), theme, 1);
  }
  return StripLayout::unfolded(screen, shape, theme, static_cast<int>(friends.size()), hint,
                               hintSize, hiddenInset);
}

OverlayContent MarketingStrip::content(const ArtEnvironment& environment) const {
  OverlayContent content;
  content.friends = friends;
  content.placement = placement();
  content.hovered = hovered;
  content.drag = drag;
  if (grabbed) content.grabbed = StripTarget::ofFriend(*grabbed);
  content.celebrating = celebrating;
  content.theme = theme;
  content.showFoldButton = false;
  content.environment = environment;
  return content;
}

std::optional<Point> MarketingStrip::pointerTip(std::size_t cell, Vector nudge) const {
  const OverlayPlacement laidOut = placement();
  if (cell >= laidOut.cells.size()) return std::nullopt;
  const Rect character = OverlayGeometry::characterRect(laidOut.cells[cell], laidOut.labelHeight);
  const Rect local = OverlayGeometry::localRect(character, laidOut.panelFrame);
  // The panel's top edge is the canvas height less its maxY: on a canvas 262 high, a panel
  // reaching up to 200 starts 62 below the top. The character's place inside the panel is then
  // added, so a positive nudge moves right and down.
  return Point{laidOut.panelFrame.minX() + local.midX() + nudge.dx,
               canvas.height - laidOut.panelFrame.maxY() + local.midY() + nudge.dy};
}

void MarketingStrip::paint(QPainter& painter, const ArtEnvironment& environment) const {
  const OverlayContent drawn = content(environment);
  const Rect& panel = drawn.placement.panelFrame;
  // An empty panel leaves the painter untouched.
  if (panel.isEmpty()) return;
  painter.save();
  // Moves the origin to the panel's top left corner, because the strip is drawn in the panel's own
  // coordinates.
  painter.translate(panel.minX(), canvas.height - panel.maxY());
  StripPicture::paintStrip(painter, drawn, StripMotion::Transitions{},
                           environment.frozenTime.value_or(0));
  painter.restore();
}
