/*
 * Links the action's trigger to run(), which posts the handler to the event loop.
 */
#include "Strip/ActionMenuItem.h"

#include <utility>

#include <QCoreApplication>
#include <QMetaObject>

ActionMenuItem::ActionMenuItem(const QString& title, const QKeySequence& keyEquivalent,
                               Handler handler, QObject* parent)
    : QAction(title, parent), handler_(std::move(handler)) {
  setShortcut(keyEquivalent);
  connect(this, &QAction::triggered, this, &ActionMenuItem::run);
}

void ActionMenuItem::run() {
  // The queued call carries its own copy of the handler and targets the application object, so
  // deleting this item doesn't cancel it.
  QMetaObject::invokeMethod(QCoreApplication::instance(), handler_, Qt::QueuedConnection);
}
