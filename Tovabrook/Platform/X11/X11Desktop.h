#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/DesktopWindows.h"
#include "Platform/StripWindows.h"
#include "Platform/WindowStates.h"

// The desktop's windows through the window manager's EWMH properties on the root window. The
// one X11 layer of the app: what else it asks of X11 belongs here too. Without a connection
// (Wayland, offscreen) it finds no window and activates none.
class X11Desktop final : public DesktopWindows, public WindowStates, public StripWindows {
 public:
  // Over the application's own connection, when the application runs on X11.
  static X11Desktop ofApplication();

  // Over a connection that outlives this object, for the screen whose root is given.
  X11Desktop(xcb_connection_t* connection, xcb_window_t root);

  std::vector<TopLevel> topLevels() const override;
  // Sends _NET_ACTIVE_WINDOW as a pager would (source indication 2), which window managers
  // honour over their focus-stealing rules more often than an application's own request.
  bool activate(Window window) override;
  // The one helper for _NET_WM_STATE: rewrites the property of an unmapped window, and sends the
  // window manager a _NET_WM_STATE message for a mapped one, two states per message.
  void change(std::uint32_t window, const std::vector<std::string>& states, bool add) override;

  // An input shape of the kept rectangles, or none: the whole window, following its size. A
  // reparenting window manager copies the shape to its frame only on the Shape extension's notice
  // of a change.
  void setClickThrough(std::uint32_t window, bool on, const QRegion& keep) override;
  void showOnAllDesktops(std::uint32_t window) override;
  // Through _NET_RESTACK_WINDOW, when the window manager lists it in _NET_SUPPORTED.
  bool restackBelow(std::uint32_t window, std::uint32_t sibling) override;
  // Someone owns the selection _NET_WM_CM_S<n> of this root's screen.
  bool compositing() const override;
  // The bounding shape, which a reparenting window manager copies to its frame as it does the
  // input shape.
  void cutTo(std::uint32_t window, const std::optional<QRegion>& shown) override;

  // As the server knows it; none without a connection.
  std::optional<bool> leftButtonDown() const override;

  // Adds PropertyChange to the root's event mask, keeping what the application selected.
  void watchRootProperties();
  xcb_window_t root() const { return root_; }
  // The atoms of the names, leaving out those the server cannot make.
  std::vector<xcb_atom_t> atomsNamed(const std::vector<std::string>& names) const;

 private:
  struct Atoms {
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t clientListStacking = XCB_ATOM_NONE;
    xcb_atom_t wmPid = XCB_ATOM_NONE;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t wmDesktop = XCB_ATOM_NONE;
    xcb_atom_t restackWindow = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
  };

  X11Desktop() = default;
  // Sets the window's shape of that kind to the region, or takes it away: the whole window.
  void setShape(xcb_window_t window, std::uint8_t kind, const std::optional<QRegion>& region);
  std::vector<xcb_window_t> windowList(xcb_atom_t property) const;
  void rewriteStates(xcb_window_t window, const std::vector<xcb_atom_t>& states, bool add);
  void requestStates(xcb_window_t window, const std::vector<xcb_atom_t>& states, bool add);
  bool mapped(xcb_window_t window) const;
  void sendToRoot(const xcb_client_message_event_t& message);

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  Atoms atoms_;
};
