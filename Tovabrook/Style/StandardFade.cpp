#include "Style/StandardFade.h"

#include <QEasingCurve>

#include "Motion/UnitBezier.h"

namespace {

// Qt has no curve of its own that is this one.
qreal standardEaseInOut(qreal progress) { return UnitBezier::easeInOut().value(progress); }

}  // namespace

StandardFade::StandardFade(QObject* parent) : QVariantAnimation(parent) {
  QEasingCurve easing;
  easing.setCustomType(&standardEaseInOut);
  setEasingCurve(easing);
  setDuration(durationMilliseconds);
  setStartValue(0.0);
  setEndValue(1.0);
}
