#pragma once

#include <optional>
#include <string>

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "L10n/Localizer.h"
#include "Motion/ArtEnvironment.h"
#include "Paint/Surface.h"
#include "State/CorvelState.h"

// The plain look's stand-in for a dessert: the name's initials on a square tinted by the state,
// with the state's dot on its top right corner when asked for. The dot overhangs the square and
// never enlarges it.
struct SeriousTile {
  // A change of colours, from the state shown before, begun at an art time.
  struct Transition {
    static constexpr double duration = 0.2;

    CorvelState from;
    double start = 0;

    // How far the colours have moved at art time t, eased, 0 to 1.
    double progress(double t) const;
    bool isRunning(double t) const { return t < start + duration; }

    bool operator==(const Transition&) const = default;
  };

  // Every colour of the tile at one moment.
  struct Colours {
    QColor fill;
    QColor ring;
    QColor ink;
    QColor dot;

    static Colours of(const CorvelState& state);
    bool operator==(const Colours&) const = default;
  };

  std::string name;
  CorvelState state;
  double size = 0;
  bool showsDot = false;

  QSizeF frameSize() const { return {size, size}; }
  double cornerRadius() const { return size / 4; }
  double initialsSize() const { return size * 14 / 44; }
  double dotDiameter() const;
  // The dot's box relative to the tile's top left, 3 right of and 3 above the corner.
  QRectF dotRect() const;

  // The colours at art time t, on their way from the transition's state.
  Colours colours(const std::optional<Transition>& transition, double t) const;

  // On an opaque surface the square casts no shadow.
  void paint(QPainter& painter, QPointF topLeft, double t,
             const std::optional<Transition>& transition = std::nullopt,
             Surface surface = Surface::blended) const;

  // Frames only while the colours move.
  static std::optional<double> nextUpdate(const ArtEnvironment& environment,
                                          const std::optional<Transition>& transition, double after,
                                          double frameInterval);

  // "이름, 오류": the name and the plain look's label of the state.
  static std::string accessibilityText(const std::string& name, const CorvelState& state,
                                       const Localizer& localizer);
  std::string accessibilityLabel() const {
    return accessibilityText(name, state, Localizer::current());
  }
};
