#pragma once

#include <vector>

#include <xcb/xcb.h>

// The server's table of keycodes to keysyms, through which raw key events are read.
struct KeyboardMap {
  xcb_keycode_t firstKeycode = 0;
  int keysymsPerKeycode = 0;
  std::vector<xcb_keysym_t> keysyms;

  // The whole table, or an empty one when the server does not answer.
  static KeyboardMap load(xcb_connection_t* connection);
  // The key's unshifted keysym; 0 (NoSymbol) for a keycode outside the table.
  xcb_keysym_t keysym(xcb_keycode_t keycode) const;
};
