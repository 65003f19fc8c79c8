/*
 * Signals a change when a watched property of the root window is altered. The constructor resolves
 * the names to atoms, asks the server for the root's property events and installs a filter on Qt's
 * native event stream, which compares each notification with those atoms.
 */
#include "Platform/X11/RootPropertyWatch.h"

#include <algorithm>

#include <QCoreApplication>

#include "Platform/X11/X11Desktop.h"

RootPropertyWatch::RootPropertyWatch(const std::vector<std::string>& properties, QObject* parent)
    : DesktopChanges(parent) {
  X11Desktop desktop = X11Desktop::ofApplication();
  atoms_ = desktop.atomsNamed(properties);
  // Without atoms no filter is installed, so the object stays silent.
  if (atoms_.empty()) return;
  root_ = desktop.root();
  desktop.watchRootProperties();
  QCoreApplication::instance()->installNativeEventFilter(this);
}

std::shared_ptr<RootPropertyWatch> RootPropertyWatch::ofDesktopAndActiveWindow() {
  return std::make_shared<RootPropertyWatch>(
      std::vector<std::string>{"_NET_CURRENT_DESKTOP", "_NET_ACTIVE_WINDOW"});
}

RootPropertyWatch::~RootPropertyWatch() {
  // The watch may outlive the application object, whose instance is then null.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool RootPropertyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
  if (notify->window == root_ &&
      std::find(atoms_.begin(), atoms_.end(), notify->atom) != atoms_.end())
    emit changed();
  // The event is only observed; returning true would keep it from Qt.
  return false;
}
