/*
 * Builds the tree from the inside out: the ground, then the holder that takes ownership of it,
 * then the layout.
 */
#include "Render/StillTree.h"

#include <utility>

StillTree::StillTree(const Still& still, QColor ground, int padding,
                     QBoxLayout::Direction direction, int spacing) {
  auto made = std::make_unique<Ground>(ground);
  // Kept before the move, which empties `made`.
  ground_ = made.get();
  root_ = std::make_unique<ArtEnvironmentHolder>(std::move(made));
  // Set before any view can be added, so views find the entries while they are built.
  hold(*root_, still);
  layout_ = new QBoxLayout(direction, ground_);
  layout_->setContentsMargins(padding, padding, padding, padding);
  layout_->setSpacing(spacing);
}

void StillTree::hold(ArtEnvironmentHolder& holder, const Still& still) {
  holder.setPaused(still.paused);
  holder.setFrozenTime(still.frozenTime);
  holder.setOffscreenRender(still.offscreenRender);
}

void StillTree::add(QWidget& view, Qt::Alignment alignment) {
  layout_->addWidget(&view, 0, alignment);
}
