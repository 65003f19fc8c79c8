#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <xcb/xcb.h>

#include <QObject>
#include <QSocketNotifier>

#include "Platform/InputSource.h"
#include "Platform/X11/KeyboardMap.h"
#include "Time/WrappingMilliseconds.h"

// Key presses and releases and button presses anywhere on an X display, through XInput 2.1 raw
// events on the root window, which the server sends even while another client holds a grab. On
// a connection of its own: an XInput selection replaces its client's earlier one, so selecting
// on Qt's connection could undo Qt's own. Read on the main thread when the socket has data; each
// event is classified and its key forgotten at once.
class RawInputSource final : public QObject, public InputSource {
  Q_OBJECT

 public:
  // What one event was, with the server's time of it.
  struct Reading {
    TapEvent::Kind kind;
    xcb_timestamp_t time;
    bool operator==(const Reading&) const = default;
  };

  // Whether the display's server speaks XInput 2.1 or later.
  static bool available(const std::string& display);
  // Selected and reading; none when the display cannot be opened or lacks XInput 2.1.
  static std::unique_ptr<RawInputSource> attach(const std::string& display, Sink sink);
  // Deselects and closes the connection.
  ~RawInputSource() override;

  // A raw key or button event read off the connection, or none for what the shortcut ignores:
  // other events, repeats, lock keys, releases of ordinary keys, and the wheel.
  static std::optional<Reading> read(const xcb_generic_event_t& event, std::uint8_t xinputOpcode,
                                     const KeyboardMap& keys);

 private:
  RawInputSource(xcb_connection_t* connection, xcb_window_t root, std::uint8_t xinputOpcode,
                 Sink sink);
  void drain();
  void select(std::uint32_t events);

  xcb_connection_t* connection_;
  xcb_window_t root_;
  std::uint8_t xinputOpcode_;
  Sink sink_;
  KeyboardMap keys_;
  WrappingMilliseconds clock_;
  QSocketNotifier notifier_;
};
