#pragma once

#include <QObject>

// Tells when the desktop around the app's windows changes, such as when another workspace
// shows or another window becomes the active one.
class DesktopChanges : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void changed();
};
