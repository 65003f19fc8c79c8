#pragma once

#include <functional>

#include <QObject>

class QWidget;

// The one close hook of the app's windows: runs its action when its window is about to close,
// once; a later close runs nothing. It lives as long as the window, as the window's child.
class CloseObserver : public QObject {
  Q_OBJECT

 public:
  CloseObserver(QWidget& window, std::function<void()> onClose);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onClose_;
};
