#pragma once

#include <QObject>

class SingleInstance;

// Builds and starts the app's services in a fixed order around the start of the event loop, and
// stops them when the app quits.
class AppDelegate : public QObject {
  Q_OBJECT

 public:
  // `instance` is the single-instance guard whose reopen requests open the Corvel window; none
  // when this copy runs unguarded.
  explicit AppDelegate(SingleInstance* instance, QObject* parent = nullptr);

  // Before the event loop starts.
  void willFinishLaunching();
  // On the event loop's first turn.
  void didFinishLaunching();
  // When the app is about to quit.
  void willTerminate();

 private:
  SingleInstance* instance_;
};
