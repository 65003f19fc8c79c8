#include "Strip/FloatingToast.h"

// The toast's own view is drawn by the strip; until it is, a shown toast lives in the model's
// `toast` alone and no panel is made.
void FloatingToast::show(AppModel&, const std::optional<Rect>&, DockEdge) { close(); }

void FloatingToast::close() {
  if (panel_) panel_->hide();
  panel_.reset();
}
