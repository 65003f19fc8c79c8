#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "L10n/AppTheme.h"
#include "Motion/ArtEnvironment.h"
#include "State/CorvelState.h"

// The one-line pill under a character on the strip, in both looks: the state's dot and the name,
// cut with "…" at the widest prefix that fits the width given. The dessert pill bobs with its
// carried character; the plain one never moves. Hidden from accessibility.
struct StripNameTag {
  // The pill's height at scale 1.
  static constexpr double height = 16;

  // Measured widths of texts, in points, already rounded up.
  using TextWidth = std::function<double(std::string_view text)>;

  std::string name;
  CorvelState state;
  double width = 0;
  double characterSize = 0;
  AppTheme theme;
  double scale = 1;

  bool operator==(const StripNameTag&) const = default;

  // Each theme's fonts at the scales 0.75, 1 and 1.25, built once on first use.
  static const std::map<AppTheme::Case, std::map<double, QFont>>& fonts();
  // The table's font, or at any other scale a new one made for this call alone.
  static QFont font(AppTheme theme, double scale);
  static double fontSize(double scale);
  // The text's advance in the theme's font, rounded up.
  static double textWidth(std::string_view text, AppTheme theme, double scale);
  // The width at which the whole name shows, with 2 points to spare.
  static double idealWidth(std::string_view name, AppTheme theme, double scale);
  // The text shown in `textWidth` points: the whole name when it fits, else the longest prefix
  // that fits with "…", trimmed of spaces and tabs at both ends, and "…" alone when none does.
  static std::string fit(std::string_view name, double textWidth, const TextWidth& widthOf);

  // The width the pill leaves its text.
  double availableTextWidth() const;
  std::string shownText() const;

  // `width` across (none when negative) and the pill's height; the pill stands centred in it.
  QSizeF size() const;
  // The capsule, as wide as its content, relative to the frame's top left, at rest.
  QRectF pillRect() const;
  // How far the pill stands below its rest at art time t, in points.
  double drop(const ArtEnvironment& environment, double t) const;

  void paint(QPainter& painter, QPointF topLeft, double t, const ArtEnvironment& environment) const;

  // The pill stands still: it draws the same at every time.
  bool isStill(const ArtEnvironment& environment) const { return !environment.dragState; }
  // Frames only while a dessert pill is carried.
  std::optional<double> nextUpdate(const ArtEnvironment& environment, double after,
                                   double frameInterval) const;
};
