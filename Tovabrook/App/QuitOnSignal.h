#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT end the app through the event loop's normal quit, so that everything that
// runs at quit still runs. The handler only writes a byte to a pipe; the loop reads it. One at a
// time per process.
class QuitOnSignal : public QObject {
  Q_OBJECT

 public:
  explicit QuitOnSignal(QObject* parent = nullptr);
  ~QuitOnSignal() override;

  QuitOnSignal(const QuitOnSignal&) = delete;
  QuitOnSignal& operator=(const QuitOnSignal&) = delete;

 private:
  void drain();

  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};
