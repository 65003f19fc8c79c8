#pragma once

#include <functional>

#include <QTimer>

class AppModel;
class OverlayLiveState;
struct OverlayPlacement;

// Folds the strip into its badge and back: each change of the stored fold plays its phase on
// the strip's drawing, and one that comes while a phase plays waits for its end, which plays
// it then. Acts only between `start()` and `stop()`. Main thread only.
class StripFolding {
 public:
  // What folding asks of the strip it folds.
  struct Strip {
    // Lays the strip out again for the fold and the phase as they are now.
    std::function<void()> relayout;
    // Where the last pass laid it out.
    std::function<const OverlayPlacement&()> placement;
    // Whether the strip's panel shows.
    std::function<bool()> shown;
  };

  // `artNow` is the drawing's clock, which the phases are timed on.
  StripFolding(AppModel& model, OverlayLiveState& state, std::function<double()> artNow,
               Strip strip);

  // The fold the strip is laid out for; the stored one once its phase has played.
  bool folded() const { return folded_; }

  // From the stored fold, without a phase.
  void start();
  // Ends the phase that plays, and every one to come.
  void stop();

  // Writes the fold and plays it; ignored while a phase plays.
  void fold();
  void unfold();
  // Plays a change of the stored fold.
  void foldedChanged();

 private:
  void finishPhase();

  AppModel& model_;
  OverlayLiveState& state_;
  std::function<double()> artNow_;
  Strip strip_;
  bool started_ = false;
  bool folded_ = false;
  // The start of the phase that `phaseEnd_` ends.
  double phaseStart_ = 0;
  QTimer phaseEnd_;
};
