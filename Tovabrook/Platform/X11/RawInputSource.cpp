/*
 * Listens to raw input on a private X connection and turns it into tap events for a sink.
 * Attaching opens the connection, checks the XInput version, loads the keyboard map and selects
 * the events. From then on a socket notifier wakes the drain loop, which classifies each queued
 * event, adds a time in seconds and calls the sink. The object owns the connection, and the sink
 * may destroy the object while it is being called.
 */
#include "Platform/X11/RawInputSource.h"

#include <cstdlib>

#include <xcb/xinput.h>

#include <QPointer>

namespace {

// The keysyms the shortcut tells apart (X11/keysymdef.h).
namespace Keysym {
constexpr xcb_keysym_t shiftL = 0xffe1, shiftR = 0xffe2;
constexpr xcb_keysym_t controlL = 0xffe3, controlR = 0xffe4;
constexpr xcb_keysym_t capsLock = 0xffe5, shiftLock = 0xffe6;
constexpr xcb_keysym_t metaL = 0xffe7, metaR = 0xffe8;
constexpr xcb_keysym_t altL = 0xffe9, altR = 0xffea;
constexpr xcb_keysym_t superL = 0xffeb, superR = 0xffec;
constexpr xcb_keysym_t hyperL = 0xffed, hyperR = 0xffee;
constexpr xcb_keysym_t isoLevel3Shift = 0xfe03;
constexpr xcb_keysym_t modeSwitch = 0xff7e;
constexpr xcb_keysym_t numLock = 0xff7f;
}  // namespace Keysym

// Left and right keys are treated alike. Control has a kind of its own, apart from the other
// modifiers, and a keysym not listed, including 0 for an unknown keycode, counts as an ordinary
// key.
TapEvent::Key keyOf(xcb_keysym_t keysym) {
  using namespace Keysym;
  switch (keysym) {
    case controlL:
    case controlR:
      return TapEvent::Key::control;
    case shiftL:
    case shiftR:
    case metaL:
    case metaR:
    case altL:
    case altR:
    case superL:
    case superR:
    case hyperL:
    case hyperR:
    case isoLevel3Shift:
    case modeSwitch:
      return TapEvent::Key::modifier;
    case capsLock:
    case shiftLock:
    case numLock:
      return TapEvent::Key::lock;
    default:
      return TapEvent::Key::other;
  }
}

// Buttons 4 to 7 are the wheel's, which is no click.
bool isWheel(std::uint32_t button) { return button >= 4 && button <= 7; }

// Button releases are not selected, since a press alone already counts as a click.
constexpr std::uint32_t rawEvents = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS |
                                    XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE |
                                    XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;

// The connection, with the XInput opcode, when its server speaks 2.1 or later.
std::optional<std::uint8_t> rawInputOpcode(xcb_connection_t* connection) {
  // This reply belongs to xcb's cache for the connection and must not be freed, unlike the version
  // reply below.
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
  if (!extension || !extension->present) return std::nullopt;
  // The query also tells the server which version this client speaks, and the server chooses its
  // XInput 2 behaviour for the client by that.
  xcb_input_xi_query_version_reply_t* version = xcb_input_xi_query_version_reply(
      connection, xcb_input_xi_query_version(connection, 2, 1), nullptr);
  if (!version) return std::nullopt;
  // 2.1 and 3.0 pass, 2.0 does not: the minor number matters only when the major one is 2.
  const bool recent =
      version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 1);
  std::free(version);
  if (!recent) return std::nullopt;
  return extension->major_opcode;
}

xcb_connection_t* connectTo(const std::string& display) {
  if (display.empty()) return nullptr;
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  // xcb_connect returns an object even when it fails, and that object still has to be released
  // with xcb_disconnect.
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return nullptr;
  }
  return connection;
}

}  // namespace

bool RawInputSource::available(const std::string& display) {
  xcb_connection_t* connection = connectTo(display);
  if (!connection) return false;
  const bool speaks = rawInputOpcode(connection).has_value();
  xcb_disconnect(connection);
  return speaks;
}

// Until the object is made, each early return has to close the connection itself; afterwards the
// destructor does. The root window watched is that of the display's first screen.
std::unique_ptr<RawInputSource> RawInputSource::attach(const std::string& display, Sink sink) {
  xcb_connection_t* connection = connectTo(display);
  if (!connection) return nullptr;
  const auto opcode = rawInputOpcode(connection);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!opcode || !screen) {
    xcb_disconnect(connection);
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not call.
  return std::unique_ptr<RawInputSource>(
      new RawInputSource(connection, screen->root, *opcode, std::move(sink)));
}

// The keyboard map is loaded before events are selected, so the first key event already finds a
// table. Nothing reads the socket between the selection and the first drain, so no event can sit
// in xcb's queue without waking the notifier.
RawInputSource::RawInputSource(xcb_connection_t* connection, xcb_window_t root,
                               std::uint8_t xinputOpcode, Sink sink)
    : connection_(connection),
      root_(root),
      xinputOpcode_(xinputOpcode),
      sink_(std::move(sink)),
      keys_(KeyboardMap::load(connection)),
      notifier_(xcb_get_file_descriptor(connection), QSocketNotifier::Read) {
  select(rawEvents);
  connect(&notifier_, &QSocketNotifier::activated, this, &RawInputSource::drain);
}

RawInputSource::~RawInputSource() {
  // The notifier stops first because disconnecting closes the descriptor it watches.
  notifier_.setEnabled(false);
  select(0);
  xcb_disconnect(connection_);
}

void RawInputSource::select(std::uint32_t events) {
  // The request expects the mask words directly behind the header, which this layout provides; the
  // 1 in the header is the number of 32-bit mask words. Passing 0 as the events clears the
  // selection.
  struct {
    xcb_input_event_mask_t head;
    std::uint32_t events;
  } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, events};
  xcb_input_xi_select_events(connection_, root_, 1, &mask.head);
  xcb_flush(connection_);
}

void RawInputSource::drain() {
  // Becomes null if the sink destroys this object, so that the loop can stop before touching a
  // member again.
  const QPointer<RawInputSource> alive(this);
  // The queue is emptied on each wake-up, because events xcb has already read no longer make the
  // socket readable.
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    const auto type = event->response_type & 0x7f;
    std::optional<Reading> reading;
    // The server tells clients of mapping changes without being asked. Reloading waits for a reply
    // and may queue more events meanwhile; the loop goes on to read those.
    if (type == XCB_MAPPING_NOTIFY) {
      if (reinterpret_cast<xcb_mapping_notify_event_t*>(event)->request == XCB_MAPPING_KEYBOARD)
        keys_ = KeyboardMap::load(connection_);
    } else {
      reading = read(*event, xinputOpcode_, keys_);
    }
    // The reading holds its own copy of kind and time, so the event can be freed before the sink
    // runs, and no path out of the loop leaks it.
    std::free(event);
    if (!reading) continue;
    sink_(TapEvent{reading->kind, clock_.seconds(reading->time)});
    // Hearing of a tap may end the shortcut's sources.
    if (!alive) return;
  }
  // A broken connection can leave its socket readable for good, which would wake the notifier
  // endlessly.
  if (xcb_connection_has_error(connection_)) notifier_.setEnabled(false);
}

// Depends only on its arguments, so events can be classified without a connection.
std::optional<RawInputSource::Reading> RawInputSource::read(const xcb_generic_event_t& event,
                                                            std::uint8_t xinputOpcode,
                                                            const KeyboardMap& keys) {
  if ((event.response_type & 0x7f) != XCB_GE_GENERIC) return std::nullopt;
  const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
  // Event numbers of generic events are given per extension, so event_type means something only
  // once the extension matches.
  if (generic.extension != xinputOpcode) return std::nullopt;
  // The fields used here, detail, flags and time, lie at the same place in raw key and raw button
  // events; detail is a keycode in the first and a button number in the second.
  const auto& raw = reinterpret_cast<const xcb_input_raw_key_press_event_t&>(event);
  switch (generic.event_type) {
    case XCB_INPUT_RAW_KEY_PRESS:
    case XCB_INPUT_RAW_KEY_RELEASE: {
      // A held key repeats its press, which would otherwise look like a series of new ones.
      if (raw.flags & XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT) return std::nullopt;
      const auto kind = TapEvent::ofKey(keyOf(keys.keysym(static_cast<xcb_keycode_t>(raw.detail))),
                                        generic.event_type == XCB_INPUT_RAW_KEY_PRESS);
      if (!kind) return std::nullopt;
      return Reading{*kind, raw.time};
    }
    case XCB_INPUT_RAW_BUTTON_PRESS:
      if (isWheel(raw.detail)) return std::nullopt;
      return Reading{TapEvent::Kind::clicked, raw.time};
    default:
      return std::nullopt;
  }
}
