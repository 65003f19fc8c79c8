/*
 * Connects its own trigger to run, which posts the handler to the event loop of the context, or of
 * the application when none was given.
 */
#include "Art/ActionMenuItem.h"

#include <utility>

#include <QCoreApplication>
#include <QMetaObject>

ActionMenuItem::ActionMenuItem(const QString& title, const QKeySequence& keyEquivalent,
                               Handler handler, QObject* parent, QObject* context)
    : QAction(literal(title), parent),
      handler_(std::move(handler)),
      context_(context),
      hasContext_(context != nullptr) {
  setShortcut(keyEquivalent);
  connect(this, &QAction::triggered, this, &ActionMenuItem::run);
}

QString ActionMenuItem::literal(QString title) { return title.replace('&', QStringLiteral("&&")); }

void ActionMenuItem::run() {
  // The pointer turns null when the context dies; the flag tells that case from a context never
  // given.
  QObject* context = hasContext_ ? context_.data() : QCoreApplication::instance();
  if (!context) return;
  QMetaObject::invokeMethod(context, handler_, Qt::QueuedConnection);
}
