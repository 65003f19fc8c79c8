#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include "Settings/AppSettings.h"

// Keeps the Corvel window's frame in the settings, so that it opens where it was left: taken
// when one was saved, then written again a moment after the moves and resizes stop, when the
// window hides and when the app quits. Lives as long as the window, as its child.
class CorvelFrameMemory : public QObject {
  Q_OBJECT

 public:
  // Quiet time after the last move or resize before the frame is written.
  static constexpr int settleMilliseconds = 500;

  CorvelFrameMemory(QWidget& window, AppSettings& settings);

  // Puts the window on the saved frame; false, leaving it as it is, without a usable one.
  bool restore();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void save();
  void savePending();

  QWidget& window_;
  AppSettings& settings_;
  QTimer settle_;
};
