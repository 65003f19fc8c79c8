#pragma once

#include <string>
#include <string_view>

#include <QFont>
#include <QPainter>
#include <QRectF>

#include "Geometry/Size.h"
#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "Paint/ShadowLayer.h"
#include "Paint/Surface.h"
#include "Text/TextMeasure.h"

// The pill at the strip's end that counts the friends the waiting-only filter hides: a symbol
// over one line of text, filling the frame the strip gives it.
struct StripHintPill {
  std::string text;
  AppTheme theme;
  double scale = 1;

  // The symbol's and the text's size: 10 × scale, never below 9.
  static double fontSize(double scale);
  static QFont font(AppTheme theme, double scale);
  // The text's width plus its padding, at most 64 × scale − 4, and 32 × scale high.
  static Size size(std::string_view text, AppTheme theme, double scale,
                   const TextMeasure& measure = TextMetrics::measured);

  // The text as it fits a line `width` wide: shrunk down to 70 %, then elided. `shrink` is the
  // scale it is drawn at.
  struct FittedText {
    std::string text;
    double shrink = 1;
  };
  FittedText fitted(double width) const;

  // With a kept layer, the dessert pill's shadowed background is drawn again from it while the
  // pill stays the same. On an opaque surface it casts no shadow.
  void paint(QPainter& painter, const QRectF& frame, ShadowLayer::Kept* kept = nullptr,
             Surface surface = Surface::blended) const;

  // What it says to assistive technology, and its help: "모두 보기".
  static std::string help(const Localizer& localizer = Localizer::current());
};
