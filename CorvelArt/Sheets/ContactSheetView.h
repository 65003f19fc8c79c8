#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QColor>
#include <QPainter>
#include <QSizeF>

#include "Faces/FaceMode.h"
#include "L10n/Localizer.h"
#include "Motion/ArtEnvironment.h"
#include "Session/SessionOrigin.h"
#include "Sheets/SheetItem.h"
#include "State/CorvelState.h"
#include "Time/Instant.h"

// The still proof sheet of the sticker basics: the eight faces on the neutral creature, the
// eleven states with badges and name tags on made-up sessions, the strip's name pills in their
// 64-point cells, and the small size of the Dock. Its name tags start at `now` less each
// sample's age, so they show exactly that age.
class ContactSheetView {
 public:
  struct Sample {
    CorvelState state;
    std::string name;
    SessionOrigin origin;
    bool rc;
    // Seconds since the state began; none when unknown.
    std::optional<double> ago;
  };
  struct StripSample {
    CorvelState state;
    std::string name;
  };

  static const std::array<std::pair<FaceMode, std::string_view>, 8>& faces();
  static const std::array<QColor, 5>& skins();
  static const std::array<QColor, 6>& tileColors();
  static const std::array<Sample, 11>& samples();
  static const std::array<StripSample, 8>& stripSamples();

  explicit ContactSheetView(Instant now, const Localizer& localizer = Localizer::current());

  // Named pieces: "face-tile.i", "sample-tile.n", "name-tag.n", "strip-cell.i" and "mini.n".
  const SheetItem& layout() const { return layout_; }
  QSizeF size() const { return layout_.size(); }
  void paint(QPainter& painter, const ArtEnvironment& environment) const {
    layout_.paint(painter, {}, {.art = environment});
  }

 private:
  SheetItem layout_;
};
