#pragma once

#include <functional>

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QString>

// A menu item that runs its one handler when chosen, through a queued call, so that the menu
// has closed and the item may be gone by the time the handler runs. The call is dropped when
// the context is gone by then; without one it belongs to the application.
class ActionMenuItem : public QAction {
  Q_OBJECT

 public:
  using Handler = std::function<void()>;

  // The title is literal text: an "&" in it shows as itself, never as a mnemonic.
  ActionMenuItem(const QString& title, const QKeySequence& keyEquivalent, Handler handler,
                 QObject* parent = nullptr, QObject* context = nullptr);

  // A menu title with each "&" doubled, for every action titled by a text the app looks up.
  static QString literal(QString title);

  void run();

 private:
  Handler handler_;
  QPointer<QObject> context_;
  bool hasContext_;
};
