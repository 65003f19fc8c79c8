#pragma once

#include <memory>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QObject>

#include "Platform/DesktopChanges.h"

// Tells when one of the named properties of the root window changes, such as the window
// manager's current desktop or active window. Over the application's X11 connection; without one
// it never signals.
class RootPropertyWatch : public DesktopChanges, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit RootPropertyWatch(const std::vector<std::string>& properties, QObject* parent = nullptr);
  // The current desktop and the active window: what changes the stacking of the app's windows.
  static std::shared_ptr<RootPropertyWatch> ofDesktopAndActiveWindow();
  ~RootPropertyWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  xcb_window_t root_ = XCB_WINDOW_NONE;
  std::vector<xcb_atom_t> atoms_;
};
