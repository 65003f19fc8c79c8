#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QFont>
#include <QPainter>
#include <QRectF>

#include "Geometry/Size.h"
#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "Motion/ArtEnvironment.h"
#include "Motion/TimelineMode.h"
#include "Strip/StripBadge.h"

// The badge the folded strip becomes: how many friends, how many wait, and up to three faces.
// It only paints, into whatever frame it is given; its shadow, corner count and bump reach
// beyond the frame. One instance is one badge on screen: it keeps its own bump, so a new badge
// starts still.
class StripFoldBadge {
 public:
  // The width of a text in the badge's font.
  using Measure = std::function<double(std::string_view text)>;

  // How far beyond its frame the badge draws, at scale 1: its corner count stands 7 beyond it,
  // its pulse and its shadow a little more.
  static constexpr double reach = 20;

  StripFoldBadge(StripBadge badge, AppTheme theme, double scale);

  const StripBadge& badge() const { return badge_; }
  // A new value; a waiting count that rises in the dessert look starts one bump at `now` unless
  // motion is reduced.
  void update(const StripBadge& badge, double now, const ArtEnvironment& environment);
  int bumps() const { return bumps_; }

  void paint(QPainter& painter, const QRectF& frame, double t,
             const ArtEnvironment& environment) const;

  // The pulse of the dessert corner count runs at 30 frames a second at most and stands still
  // while paused; nothing else moves but a bump, which its update starts.
  static TimelineMode pulseTimeline(const ArtEnvironment& environment);

  // The frame the badge needs: its padding, faces, spacing and text, at least a circle.
  static Size size(const StripBadge& badge, AppTheme theme, double scale, const Measure& measure);
  // Measured in the badge's own font.
  static Size size(const StripBadge& badge, AppTheme theme, double scale);

  // The badge's font: 12 × scale, semibold in the plain look, bold in the dessert look.
  static QFont font(AppTheme theme, double scale);
  static Measure measure(AppTheme theme, double scale);

  // The badge's scale `elapsed` seconds into a bump: 1 → 1.18 → 0.95 → 1 along a smooth curve.
  static double bumpScale(double elapsed);
  static constexpr double bumpDuration = 0.42;

  static std::string accessibilityLabel(const StripBadge& badge, AppTheme theme,
                                        const Localizer& localizer = Localizer::current());

 private:
  void paintPlain(QPainter& painter, const QRectF& frame) const;
  void paintDessert(QPainter& painter, const QRectF& frame, double t,
                    const ArtEnvironment& environment) const;
  std::string text() const;

  StripBadge badge_;
  AppTheme theme_;
  double scale_;
  int bumps_ = 0;
  std::optional<double> bumpStart_;
};
