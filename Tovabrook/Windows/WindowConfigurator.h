#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Keeps a window an ordinary one: whenever the application's activation or the window's own
// active state changes, it takes off a stays-on-top hint that other code may have set, on the
// platform window so that the widget is not made again. Having lowered the window, it raises
// the app's active window on the next turn, so that the user's window stays in front.
class WindowConfigurator : public QObject {
  Q_OBJECT

 public:
  explicit WindowConfigurator(QObject* parent = nullptr);

  // Follows the window from now on; a later call only moves to another window.
  void attach(QWidget& window);
  // True when the hint was there and is gone; a window without it is not touched.
  bool apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  bool listening_ = false;
};
