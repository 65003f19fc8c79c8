#pragma once

#include <functional>

#include <QAction>
#include <QKeySequence>
#include <QString>

// A menu item that runs its one handler when chosen, through a queued call, so that the menu
// has closed and the item may be gone by the time the handler runs.
class ActionMenuItem : public QAction {
  Q_OBJECT

 public:
  using Handler = std::function<void()>;

  ActionMenuItem(const QString& title, const QKeySequence& keyEquivalent, Handler handler,
                 QObject* parent = nullptr);

  void run();

 private:
  Handler handler_;
};
