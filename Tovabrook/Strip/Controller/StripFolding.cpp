/*
 * Plays each change of the stored fold as a timed phase in the shared live state. `fold` and
 * `unfold` write the setting and go on to `foldedChanged`, which compares it with `folded_`, sets
 * the phase and arms `phaseEnd_`; `finishPhase` then clears the phase and lays the strip out
 * again.
 */
#include "Strip/Controller/StripFolding.h"

#include <cmath>
#include <optional>
#include <utility>

#include "Model/AppModel.h"
#include "Strip/Controller/FoldPhase.h"
#include "Strip/Controller/OverlayLiveState.h"
#include "Strip/OverlayPlacement.h"

StripFolding::StripFolding(AppModel& model, OverlayLiveState& state, std::function<double()> artNow,
                           Strip strip)
    : model_(model), state_(state), artNow_(std::move(artNow)), strip_(std::move(strip)) {
  phaseEnd_.setSingleShot(true);
  phaseEnd_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&phaseEnd_, &QTimer::timeout, [this] { finishPhase(); });
}

void StripFolding::start() {
  started_ = true;
  folded_ = model_.settings().stripFolded();
}

void StripFolding::stop() {
  started_ = false;
  phaseEnd_.stop();
  state_.setFold(FoldPhase::none());
}

void StripFolding::fold() {
  if (state_.fold().kind() != FoldPhase::Kind::none || model_.settings().stripFolded()) return;
  model_.settings().setStripFolded(true);
  // Does nothing if writing the setting has already led to `foldedChanged`: `folded_` then equals
  // the setting.
  foldedChanged();
}

void StripFolding::unfold() {
  if (state_.fold().kind() != FoldPhase::Kind::none || !model_.settings().stripFolded()) return;
  model_.settings().setStripFolded(false);
  foldedChanged();
}

void StripFolding::foldedChanged() {
  if (!started_) return;
  const bool folded = model_.settings().stripFolded();
  if (folded == folded_ || state_.fold().kind() != FoldPhase::Kind::none) return;
  // Set before the relayouts below, so that a layout pass that asks `folded()` gets the new fold.
  folded_ = folded;
  const bool reduceMotion = model_.reduceMotion().value();
  const double start = artNow_();
  state_.setHovered(std::nullopt);
  state_.setShowFoldButton(false);
  FoldPhase phase;
  int cells = 0;
  if (folded) {
    cells = static_cast<int>(strip_.placement().cells.size());
    // Nothing on screen to gather: the badge just appears.
    if (cells == 0 || strip_.placement().badge || !strip_.shown()) {
      strip_.relayout();
      return;
    }
    phase = FoldPhase::folding(start);
    // The phase comes before the relayout: `StripLayout::choose` keeps a folded strip's cells only
    // while its mode says folding.
    state_.setFold(phase);
    strip_.relayout();
  } else {
    // The reverse order of folding: the cells to count exist only once the open strip is laid out.
    strip_.relayout();
    cells = static_cast<int>(strip_.placement().cells.size());
    if (cells == 0) return;
    phase = FoldPhase::unfolding(start);
    state_.setFold(phase);
  }
  const double seconds = FoldPhase::duration(phase.kind(), cells, reduceMotion);
  phaseStart_ = start;
  phaseEnd_.start(static_cast<int>(std::lround(seconds * 1000)));
}

void StripFolding::finishPhase() {
  const FoldPhase& phase = state_.fold();
  // A phase with another start is not the one this timer was armed for, and is left alone.
  if (!started_ || phase.kind() == FoldPhase::Kind::none || phase.start() != phaseStart_) return;
  state_.setFold(FoldPhase::none());
  strip_.relayout();
  // Picks up a change that `foldedChanged` turned away during the phase. Two changes that cancel
  // out play nothing.
  if (model_.settings().stripFolded() != folded_) foldedChanged();
}
