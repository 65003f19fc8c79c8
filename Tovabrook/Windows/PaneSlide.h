#pragma once

#include <QObject>
#include <QVariantAnimation>

#include "Motion/DampedSpring.h"

// How far the detail pane stands in from the trailing edge, from 0 (out of sight) to 1 (all
// in), carried to each new target by the selection's spring. Main thread only.
class PaneSlide : public QObject {
  Q_OBJECT

 public:
  static constexpr DampedSpring spring{0.2, 0.85};

  explicit PaneSlide(QObject* parent = nullptr);

  // Where the pane stands now; the spring may carry it a little past 1.
  double value() const { return value_; }
  double target() const { return target_; }
  // Springs from where the pane stands, or jumps there when not animated.
  void moveTo(double target, bool animated);

  // The spring's run, which tests step by hand.
  QVariantAnimation& animation() { return animation_; }
  static int durationMilliseconds();

 signals:
  void moved();
  // The pane has come to rest at the target.
  void settled();

 private:
  void set(double value);

  double value_ = 0;
  double target_ = 0;
  double from_ = 0;
  QVariantAnimation animation_;
};
