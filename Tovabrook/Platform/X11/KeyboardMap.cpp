/*
 * Fetches the X server's keyboard mapping as one flat array and looks keycodes up in it. The array
 * is a copy, so it must be loaded again when the mapping changes.
 */
#include "Platform/X11/KeyboardMap.h"

#include <cstdint>
#include <cstdlib>

KeyboardMap KeyboardMap::load(xcb_connection_t* connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  // Both ends count: keycodes 8 to 255 make 248 rows.
  const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
  xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
  if (!reply) return {};
  const xcb_keysym_t* first = xcb_get_keyboard_mapping_keysyms(reply);
  KeyboardMap map{setup->min_keycode,
                  reply->keysyms_per_keycode,
                  {first, first + xcb_get_keyboard_mapping_keysyms_length(reply)}};
  // The reply owns the keysyms, so it is freed only after the map has copied them.
  std::free(reply);
  return map;
}

xcb_keysym_t KeyboardMap::keysym(xcb_keycode_t keycode) const {
  // An empty table has zero columns and stops here; a keycode below the first would make the row
  // negative.
  if (keysymsPerKeycode <= 0 || keycode < firstKeycode) return 0;
  // With first keycode 8 and 4 keysyms per key, keycode 38 starts at index 120.
  const auto row = static_cast<std::size_t>(keycode - firstKeycode) * keysymsPerKeycode;
  if (row >= keysyms.size()) return 0;
  // A key whose first column is empty still names itself in its second.
  if (keysyms[row] == 0 && keysymsPerKeycode > 1 && row + 1 < keysyms.size())
    return keysyms[row + 1];
  return keysyms[row];
}
