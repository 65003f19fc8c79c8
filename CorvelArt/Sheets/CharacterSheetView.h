#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include <QPainter>
#include <QSizeF>

#include "Characters/CharacterAssignment.h"
#include "Drag/DragPose.h"
#include "L10n/Localizer.h"
#include "Motion/ArtEnvironment.h"
#include "Sheets/SheetItem.h"
#include "State/CorvelState.h"

// The whole cast at once: every drawn character in ten states on its tiles, the five colour
// variants of each, the Dock's small size, and the strip's four fixed drag poses on three
// characters.
class CharacterSheetView {
 public:
  static const std::array<std::pair<CorvelState, std::string_view>, 10>& states();
  static const std::array<DragPose, 4>& dragPoses();
  // The mini row's entry a: the first five characters over and over, a variant further each time.
  static CharacterAssignment miniAssignment(std::size_t a);

  explicit CharacterSheetView(const Localizer& localizer = Localizer::current());

  // Named pieces: "grid", "grid-cell.r.k" (row r from 0 for the header, cell k), "variants-row.r",
  // "variant-card.a", "mini.a" and "drag-card.a".
  const SheetItem& layout() const { return layout_; }
  QSizeF size() const { return layout_.size(); }
  void paint(QPainter& painter, const ArtEnvironment& environment) const {
    layout_.paint(painter, {}, {.art = environment});
  }

 private:
  SheetItem layout_;
};
