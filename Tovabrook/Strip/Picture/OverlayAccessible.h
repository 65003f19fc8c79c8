#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The strip view's accessible children: one button for each of its elements.
namespace OverlayAccessible {

// Qt's factory for the strip view's interface; installed once by the first view.
QAccessibleInterface* factory(const QString& className, QObject* object);

}  // namespace OverlayAccessible
