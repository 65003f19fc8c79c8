#pragma once

#include <array>

#include <QPainter>
#include <QSizeF>

#include "Characters/CharacterID.h"
#include "Motion/ArtEnvironment.h"
#include "Sheets/SheetItem.h"
#include "State/CorvelState.h"

// One candidate large in four states, each on its state's tile, padded by a tenth of its size.
class CandidateDetailView {
 public:
  static const std::array<CorvelState, 4>& states();

  CandidateDetailView(CharacterID id, double size);

  // Named pieces: "tile.k" and "character.k" for the states in order.
  const SheetItem& layout() const { return layout_; }
  QSizeF size() const { return layout_.size(); }
  void paint(QPainter& painter, const ArtEnvironment& environment) const {
    layout_.paint(painter, {}, {.art = environment});
  }

 private:
  SheetItem layout_;
};
