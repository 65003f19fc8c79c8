#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "L10n/Localizer.h"
#include "Session/SessionOrigin.h"
#include "State/CorvelState.h"
#include "Text/TextMeasure.h"
#include "Time/Instant.h"

// The two-line sticker under a character in the dessert look: where the session runs, its
// remote-control mark and the friend's name, then the state's dot and label with the time spent
// in it. The current time is passed to every call, never kept.
struct NameTag {
  static constexpr std::size_t maxCharacters = 14;
  static constexpr std::string_view antennaSymbol = "antenna.radiowaves.left.and.right";

  std::string name;
  CorvelState state;
  SessionOrigin origin = SessionOrigin::terminal;
  bool rc = false;
  std::optional<Instant> since;

  // Where each part stands, relative to the tag's top left.
  struct Layout {
    QSizeF size;
    QRectF symbol;
    std::optional<QRectF> antenna;
    QRectF name;
    QRectF dot;
    QRectF status;
    // Behind the second line of an urgent state.
    std::optional<QRectF> capsule;
  };

  // The app's one rule for shortening names: 15 characters or more become the first 14 and "…".
  static std::string truncated(std::string_view name);
  static std::string_view symbolName(SessionOrigin origin);

  // The state's dessert label, and " · " with the time since `since` when it is set.
  std::string statusText(Instant now, const Localizer& localizer) const;

  Layout layout(Instant now, const Localizer& localizer,
                const TextMeasure& measure = TextMetrics::measured) const;
  QSizeF size(Instant now, const Localizer& localizer) const { return layout(now, localizer).size; }
  // The shadow falls beyond the size, 4 below it at most.
  void paint(QPainter& painter, QPointF topLeft, Instant now,
             const Localizer& localizer = Localizer::current()) const;

  // The full name, shown literally by the host.
  const std::string& tooltip() const { return name; }
  std::string accessibilityLabel(Instant now, const Localizer& localizer) const;
};
