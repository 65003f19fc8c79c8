#pragma once

#include <optional>
#include <vector>

#include <QRegion>

#include "Strip/Picture/OverlayContent.h"
#include "Strip/Picture/StripCells.h"
#include "Strip/Picture/StripMotion.h"
#include "View/CharacterFrames.h"

// When each part of the strip's picture next changes, and what a frame repaints of it.
namespace StripFrameDates {

// When each part of the picture next changes after some moment, kept from frame to frame so
// that a frame works out again only the dates of the parts it redraws: by cell, the fold button,
// the folded badge. With `frames`, a calm character changes only when its kept pose or blink does.
struct Dates {
  std::vector<std::optional<double>> cells;
  std::optional<double> button;
  std::optional<double> badge;

  std::optional<double> earliest() const;
};
Dates datesAfter(const OverlayContent& content, const StripMotion::Transitions& transitions,
                 double after, double frameInterval, const CharacterFrames* frames = nullptr);
// The panel-local area of the parts whose date has come by `now`, each over what it paints (the
// cells' areas from `laidOut` where given); their dates move on to the next after `now`.
QRegion advance(Dates& dates, const OverlayContent& content,
                const StripMotion::Transitions& transitions, double now, double frameInterval,
                const CharacterFrames* frames = nullptr,
                const StripCells::Standing* laidOut = nullptr);
QRegion wholePanel(const OverlayContent& content);

// When the picture next changes after `now`, from the kept dates, a display frame taking
// `frameInterval`; none until an input changes.
std::optional<double> nextFrameAfter(const OverlayContent& content,
                                     const StripMotion::Transitions& transitions,
                                     const Dates& dates, double now, double frameInterval);
// What changes after the frame at `since` up to `now`, the dates moving on with it: the whole
// panel after a frame at which something ran every frame, else what `advance` finds.
QRegion advanceFrame(Dates& dates, const OverlayContent& content,
                     const StripMotion::Transitions& transitions, double since, double now,
                     double frameInterval, const CharacterFrames* frames = nullptr,
                     const StripCells::Standing* laidOut = nullptr);

// The same from dates worked out afresh after `now`, and after `since`.
std::optional<double> nextFrameAfter(const OverlayContent& content,
                                     const StripMotion::Transitions& transitions, double now,
                                     double frameInterval, const CharacterFrames* frames = nullptr);
QRegion changedRegion(const OverlayContent& content, const StripMotion::Transitions& transitions,
                      double since, double now, double frameInterval,
                      const CharacterFrames* frames = nullptr);

}  // namespace StripFrameDates
