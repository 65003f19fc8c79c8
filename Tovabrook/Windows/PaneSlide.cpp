/*
 * Uses a plain 0-to-1 animation as a clock, turns its progress into seconds on a damped spring and
 * blends the start into the target by the spring's value. A move that needs no animation settles
 * at once.
 */
#include "Windows/PaneSlide.h"

#include <cmath>

namespace {

// Within this of the target the spring counts as at rest.
constexpr double restsWithin = 0.001;

double springSeconds() {
  static const double seconds = PaneSlide::spring.settlingTime(restsWithin);
  return seconds;
}

}  // namespace

PaneSlide::PaneSlide(QObject* parent) : QObject(parent) {
  animation_.setDuration(durationMilliseconds());
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
    // Going from 1 to 0, a spring value of 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
    const double seconds = progress.toDouble() * durationMilliseconds() / 1000;
    set(from_ + (target_ - from_) * spring.value(seconds));
  });
  // The spring is only near its target when time runs out, so the value is set to it exactly
  // before settled goes out.
  connect(&animation_, &QVariantAnimation::finished, this, [this] {
    set(target_);
    emit settled();
  });
}

int PaneSlide::durationMilliseconds() {
  return static_cast<int>(std::ceil(springSeconds() * 1000));
}

void PaneSlide::moveTo(double target, bool animated) {
  // A run cut short here does not finish, so it sends no settled for the target it gave up.
  animation_.stop();
  target_ = target;
  from_ = value_;
  if (!animated || value_ == target_) {
    set(target_);
    emit settled();
    return;
  }
  animation_.start();
}

void PaneSlide::set(double value) {
  if (value == value_) return;
  value_ = value;
  emit moved();
}
