#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <QPainter>
#include <QSizeF>

#include "Characters/CharacterID.h"
#include "L10n/Localizer.h"
#include "Motion/ArtEnvironment.h"
#include "Sheets/SheetItem.h"
#include "State/CorvelState.h"

// The review sheet of the characters awaiting approval beside the twenty approved ones: each
// candidate in six states and five variants, then every silhouette at the strip's size.
class CandidateSheetView {
 public:
  // The first six of the cast sheet's states, under the same titles.
  static std::span<const std::pair<CorvelState, std::string_view>, 6> states();

  explicit CandidateSheetView(std::vector<CharacterID> ids,
                              const Localizer& localizer = Localizer::current());

  // Named pieces: "title", "grid", "grid-cell.r.k" (row r of the grid from 0 for the header,
  // cell k), "silhouette-band" and "silhouette.j".
  const SheetItem& layout() const { return layout_; }
  QSizeF size() const { return layout_.size(); }
  void paint(QPainter& painter, const ArtEnvironment& environment) const {
    layout_.paint(painter, {}, {.art = environment});
  }

 private:
  SheetItem layout_;
};
