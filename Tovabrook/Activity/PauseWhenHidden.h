#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "Activity/ActivityGate.h"

// Pauses one top-level window's animations while the screen is locked, the displays sleep or
// the window cannot be seen (hidden, minimized or not exposed). Lives as long as the window.
class PauseWhenHidden : public QObject {
  Q_OBJECT

 public:
  PauseWhenHidden(ActivityGate& gate, QWidget& window);

  bool paused() const { return paused_; }
  bool windowVisible() const { return windowVisible_; }

 signals:
  void pausedChanged(bool paused);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchWindowHandle();
  void update();

  QPointer<ActivityGate> gate_;
  QWidget& window_;
  bool windowVisible_ = true;
  bool paused_ = false;
};
