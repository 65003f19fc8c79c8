#pragma once

#include <QObject>

#include "Update/UpdateChecker.h"

// The update checker's changes as a Qt signal, for the views that show its offer, whether it
// checks and when it last checked.
class UpdateRelay : public QObject {
  Q_OBJECT

 public:
  explicit UpdateRelay(UpdateChecker& checker, QObject* parent = nullptr);

 signals:
  // The offer, `checking` or `lastCheck` changed.
  void changed();
};
