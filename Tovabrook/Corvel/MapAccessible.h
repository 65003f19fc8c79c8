#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The map view's accessible children: one button for each friend it draws, in map order.
namespace MapAccessible {

// Qt's factory for the map view's interface; installed once by the first view.
QAccessibleInterface* factory(const QString& className, QObject* object);

}  // namespace MapAccessible
