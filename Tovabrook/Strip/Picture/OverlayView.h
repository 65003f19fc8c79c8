#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "Paint/OpaqueCanvas.h"
#include "Strip/Picture/OverlayContent.h"
#include "Strip/Picture/OverlayElements.h"
#include "Strip/Picture/PaintStats.h"
#include "Strip/Picture/StripCells.h"
#include "Strip/Picture/StripFrameDates.h"
#include "Strip/Picture/StripMotion.h"
#include "Strip/Picture/StripPicture.h"
#include "Strip/StripTarget.h"

// The strip panel's content: it paints the strip from one content value and keeps the implicit
// animations that value's changes start. It has no handling of presses; its only actions are
// the accessibility actions of its elements, which hand their targets to `onActivate`. For an
// opaque surface it paints through a canvas of its own, each pixel opaque or clear, and tells
// `onCut` what its window must be cut to.
class OverlayView : public QWidget {
 public:
  using Content = OverlayContent;
  // The art time now.
  using Clock = std::function<double()>;
  using Activate = std::function<void(const StripTarget& target)>;
  // The device pixels the window shows: those the paints left opaque, or none, the whole window.
  using Cut = std::function<void(const std::optional<QRegion>& shown)>;

  explicit OverlayView(Clock clock, QWidget* parent = nullptr);

  // A content equal to the current one changes nothing; any other starts the animations of the
  // values that flipped and asks for a repaint. Whether the drawing changed.
  bool setContent(Content content);
  const Content& content() const { return content_; }
  const StripMotion::Transitions& transitions() const { return transitions_; }

  // When the picture next changes, paced by the display the view stands on; none until the
  // content changes.
  std::optional<double> nextFrameAfter(double now) const;
  // What changes after the frame at `since` up to `now`, panel-local; the parts in it are
  // scheduled anew from `now`.
  QRegion advanceFrame(double since, double now);
  double frameInterval() const;

  // The elements assistive technology sees, and the action of one of them: its target goes to
  // `onActivate`, when set.
  const std::vector<OverlayElement>& elements() const { return elements_; }
  void press(std::size_t element) const;
  void onActivate(Activate activate) { activate_ = std::move(activate); }

  // Told after each paint that changes what the window must be cut to, and by `drawCanvas`.
  void onCut(Cut cut) { cut_ = std::move(cut); }
  // For an opaque surface, the whole picture drawn on the canvas now, ahead of any paint, for a
  // window that is about to show; nothing for a blended one.
  void drawCanvas();

  // Counts and times every paint of the strip from now on; none stops counting.
  void countPaints(std::unique_ptr<PaintStats> stats) { paintStats_ = std::move(stats); }
  // Characters drawn from kept pictures, on unless switched off for a comparison.
  void keepFrames(bool keep);
  const CharacterFrames& frames() const { return frames_; }

  // The picture at `now` on a transparent image of the panel's size; a null image for a panel of
  // no size.
  static QImage picture(const Content& content, const StripMotion::Transitions& transitions,
                        double now, double ratio = 1);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void paintOpaque(QPainter& painter, const QRegion& dirty);
  void paintPicture(QPainter& painter, const QRegion& dirty);
  void tellCut(const std::optional<QRegion>& shown);

  Clock clock_;
  Activate activate_;
  Cut cut_;
  std::optional<QRegion> shown_;
  OpaqueCanvas canvas_;
  Content content_;
  bool hasContent_ = false;
  StripMotion::Transitions transitions_;
  std::vector<OverlayElement> elements_;
  StripPicture::KeptShadows shadows_;
  CharacterFrames frames_;
  // The most the kept frames held since their freed memory last went back to the system.
  std::size_t keptPeak_ = 0;
  static constexpr std::size_t releasedBeforeReturning = std::size_t{2} << 20;
  // Each part's next change, from the last content or frame.
  StripFrameDates::Dates dates_;
  StripCells::Standing standing_;
  std::unique_ptr<PaintStats> paintStats_;
};
