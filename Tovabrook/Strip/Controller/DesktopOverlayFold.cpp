/*
 * Flips the stored folded setting and plays the phase that gathers the cells into the badge or
 * lets them out again. fold() and unfold() write the setting, then foldedChanged() compares it
 * with lastFolded_, sets the phase in the live state and leaves finishFold() to end it by timer.
 * The question whether to show all friends is put from here too.
 */
#include "Strip/Controller/DesktopOverlay.h"

#include <cmath>

#include <QPointer>
#include <QTimer>

#include "Filters/WaitingFilter.h"
#include "L10n/Localizer.h"
#include "Model/AppModel.h"
#include "Prompts/Prompts.h"
#include "Strip/Controller/FoldPhase.h"

void DesktopOverlay::fold() {
  if (state_.fold().kind() != FoldPhase::Kind::none || model_.settings().stripFolded()) return;
  model_.settings().setStripFolded(true);
  foldedChanged();
}

void DesktopOverlay::unfold() {
  if (state_.fold().kind() != FoldPhase::Kind::none || !model_.settings().stripFolded()) return;
  model_.settings().setStripFolded(false);
  foldedChanged();
}

// A change that comes in while a phase plays waits for its end, which plays it then.
void DesktopOverlay::foldedChanged() {
  if (!panel_) return;
  const bool folded = model_.settings().stripFolded();
  if (folded == lastFolded_ || state_.fold().kind() != FoldPhase::Kind::none) return;
  lastFolded_ = folded;
  const bool reduceMotion = model_.reduceMotion().value();
  const double start = desk_.artNow();
  state_.setHovered(std::nullopt);
  state_.setShowFoldButton(false);
  FoldPhase phase;
  int cells = 0;
  if (folded) {
    // Counted before relayout(), while the placement still holds the cells that are to gather.
    cells = static_cast<int>(placement_.cells.size());
    // Nothing on screen to gather: the badge just appears.
    if (cells == 0 || placement_.badge || !panel_->isVisible()) {
      relayout();
      return;
    }
    phase = FoldPhase::folding(start);
    state_.setFold(phase);
    relayout();
  } else {
    // The layout comes first here, for the count must be of the cells that come out, not of the
    // folded strip's placement.
    relayout();
    cells = static_cast<int>(placement_.cells.size());
    if (cells == 0) return;
    phase = FoldPhase::unfolding(start);
    state_.setFold(phase);
  }
  finishFold(FoldPhase::duration(phase.kind(), cells, reduceMotion), start);
}

void DesktopOverlay::finishFold(double after, double start) {
  QTimer::singleShot(static_cast<int>(std::lround(after * 1000)), context_.get(), [this, start] {
    const FoldPhase& phase = state_.fold();
    // The start tells which phase this timer was set for: it is the same double copied, so the
    // exact comparison holds, and a timer left from an earlier phase ends nothing.
    if (!panel_ || phase.kind() == FoldPhase::Kind::none || phase.start() != start) return;
    state_.setFold(FoldPhase::none());
    relayout();
    // lastFolded_ stands still during a phase, so a setting changed and changed back meanwhile
    // plays nothing.
    if (model_.settings().stripFolded() != lastFolded_) foldedChanged();
  });
}

void DesktopOverlay::askShowAll() {
  if (!placement_.hint) return;
  const WaitingFilter::ShowAllPrompt prompt = WaitingFilter::showAllPrompt(
      *placement_.hint, model_.settings().theme(), Localizer::current());
  Prompts::confirmShowAll(model_.alerts(), prompt,
                          [model = QPointer<AppModel>(&model_)](bool showAll) {
                            if (model && showAll) model->settings().setWaitingOnlyStrip(false);
                          });
}
