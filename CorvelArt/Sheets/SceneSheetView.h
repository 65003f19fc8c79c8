#pragma once

#include <array>
#include <optional>
#include <string>

#include <QPainter>
#include <QSizeF>

#include "Characters/CharacterID.h"
#include "L10n/Localizer.h"
#include "Motion/ArtEnvironment.h"
#include "Session/SessionOrigin.h"
#include "Sheets/SheetItem.h"
#include "State/CorvelState.h"
#include "Time/Instant.h"

// The three background scenes with the same six friends on each, and a fourth panel halfway
// through the fade from sunset to night. Name tags start at `now` less each friend's age.
class SceneSheetView {
 public:
  struct Friend {
    CharacterID id;
    CorvelState state;
    std::string name;
    SessionOrigin origin;
    std::optional<double> ago;
  };

  static constexpr double panelWidth = 720;
  static constexpr double panelHeight = 430;

  static const std::array<Friend, 6>& friends();
  // Where friend i stands in its panel.
  static QPointF friendOffset(std::size_t i);

  explicit SceneSheetView(Instant now, const Localizer& localizer = Localizer::current());

  // Named pieces: "panel.p" for the four panels, "friend.p.i" for friend i in panel p.
  const SheetItem& layout() const { return layout_; }
  QSizeF size() const { return layout_.size(); }
  void paint(QPainter& painter, const ArtEnvironment& environment) const {
    layout_.paint(painter, {}, {.art = environment});
  }

 private:
  SheetItem layout_;
};
