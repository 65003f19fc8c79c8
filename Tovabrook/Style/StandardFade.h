#pragma once

#include <QVariantAnimation>

// The clock of the app's cross-fades: 0.2 s from 0 to 1 along the standard ease-in-out, its value
// how far the new look has come in.
class StandardFade : public QVariantAnimation {
 public:
  static constexpr int durationMilliseconds = 200;

  explicit StandardFade(QObject* parent = nullptr);

  bool running() const { return state() == QAbstractAnimation::Running; }
  // How far the new look has come in, 0 to 1; 1 when no fade runs.
  double progress() const { return running() ? currentValue().toDouble() : 1.0; }
};
