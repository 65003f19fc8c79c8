/*
 * Talks to the X server and the window manager over Qt's own connection: it lists and activates
 * windows, shapes them, restacks them and changes their states. The constructor resolves the
 * needed atoms once, and a missing one clears the connection, which the public operations treat as
 * having no desktop. Changes to a window depend on whether it is mapped: before mapping its
 * property is written directly, afterwards a client message to the root asks the window manager.
 * The private helpers rely on their callers to have checked the connection.
 */
#include "Platform/X11/X11Desktop.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include <xcb/shape.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QRect>

namespace {

// xcb allocates replies and errors with malloc, so they are released with free rather than delete.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> owned(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

// Long enough for any window list: the length is counted in 32-bit units.
constexpr std::uint32_t maxListLength = 1u << 20;

// The source indication in EWMH messages: 1 for an ordinary application, 2 for a pager or similar
// tool acting directly for the user.
constexpr std::uint32_t applicationSource = 1;
constexpr std::uint32_t pagerSource = 2;

// The EWMH value of _NET_WM_DESKTOP for a window that appears on all desktops.
constexpr std::uint32_t allDesktops = 0xFFFFFFFF;
constexpr std::uint32_t stackBelow = 1;

// The actions of a _NET_WM_STATE message.
constexpr std::uint32_t stateRemove = 0;
constexpr std::uint32_t stateAdd = 1;

// A message to the window manager about the window, with up to four words of data.
xcb_client_message_event_t messageAbout(xcb_window_t window, xcb_atom_t type,
                                        std::initializer_list<std::uint32_t> data) {
  // Zeroed first, so the data words not given go out as 0.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  std::size_t i = 0;
  for (const std::uint32_t word : data) message.data.data32[i++] = word;
  return message;
}

}  // namespace

// Gives an object without a connection when there is no GUI application, the platform is not X11,
// the connection has failed or it has no screen. Otherwise the first screen's root is used. The
// connection remains Qt's and is not to be closed here.
X11Desktop X11Desktop::ofApplication() {
  const auto* x11 =
      qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || xcb_connection_has_error(connection)) return X11Desktop();
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return X11Desktop();
  return X11Desktop(connection, screens.data->root);
}

X11Desktop::X11Desktop(xcb_connection_t* connection, xcb_window_t root)
    : connection_(connection), root_(root) {
  constexpr std::array<std::string_view, 8> names{
      "_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING", "_NET_WM_PID",         "_NET_ACTIVE_WINDOW",
      "_NET_WM_STATE",    "_NET_WM_DESKTOP",           "_NET_RESTACK_WINDOW", "_NET_SUPPORTED"};
  // All requests go out before the first reply is awaited, so eight atoms cost about one round
  // trip instead of eight.
  std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
  for (std::size_t i = 0; i < names.size(); ++i)
    cookies[i] = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(names[i].size()),
                                 names[i].data());
  std::array<xcb_atom_t, names.size()> atoms{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto reply = owned(xcb_intern_atom_reply(connection_, cookies[i], nullptr));
    atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  // Goes by position, so the order of the names above must match the order of the fields in
  // atoms_.
  atoms_ = {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6], atoms[7]};
  // Every atom is needed; dropping the connection lets one null check stand for the whole set.
  if (std::find(atoms.begin(), atoms.end(), XCB_ATOM_NONE) != atoms.end()) connection_ = nullptr;
}

std::vector<xcb_window_t> X11Desktop::windowList(xcb_atom_t property) const {
  const auto reply = owned(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, root_, property, XCB_ATOM_WINDOW, 0, maxListLength),
      nullptr));
  // A missing property comes back as a reply with type none, so the type test covers that as well
  // as a property of another kind.
  if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32) return {};
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: 8 bytes hold two window ids.
  return {windows, windows + xcb_get_property_value_length(reply.get()) / 4};
}

// The managed windows in _NET_CLIENT_LIST, ordered top first by _NET_CLIENT_LIST_STACKING;
// any that the stacking list lacks come last.
std::vector<DesktopWindows::TopLevel> X11Desktop::topLevels() const {
  if (!connection_) return {};
  const std::vector<xcb_window_t> clients = windowList(atoms_.clientList);
  const std::vector<xcb_window_t> stacking = windowList(atoms_.clientListStacking);
  std::vector<xcb_window_t> ordered;
  // The stacking list runs from the bottom to the top, so it is read backwards. With clients {A,
  // B, C} and stacking {B, X, A} the result is A, B and then C: X is not a client, and C is
  // missing from the stacking.
  for (auto it = stacking.rbegin(); it != stacking.rend(); ++it)
    if (std::find(clients.begin(), clients.end(), *it) != clients.end() &&
        std::find(ordered.begin(), ordered.end(), *it) == ordered.end())
      ordered.push_back(*it);
  for (const xcb_window_t client : clients)
    if (std::find(ordered.begin(), ordered.end(), client) == ordered.end())
      ordered.push_back(client);

  // The pid requests are sent together and their replies read in the same order, which keeps
  // cookies[i] paired with ordered[i].
  std::vector<xcb_get_property_cookie_t> cookies;
  cookies.reserve(ordered.size());
  for (const xcb_window_t window : ordered)
    cookies.push_back(
        xcb_get_property(connection_, 0, window, atoms_.wmPid, XCB_ATOM_CARDINAL, 0, 1));
  std::vector<TopLevel> windows;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const auto reply = owned(xcb_get_property_reply(connection_, cookies[i], nullptr));
    // A window without a single 32-bit pid is left out, since it could not be matched to a
    // process.
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 4)
      continue;
    const auto pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The property is unsigned and set by the client; 0 and values too large for a signed pid are
    // dropped before the cast.
    if (pid > 0 && pid <= static_cast<std::uint32_t>(INT32_MAX))
      windows.push_back({ordered[i], static_cast<std::int32_t>(pid)});
  }
  return windows;
}

// Sends _NET_ACTIVE_WINDOW as a pager would. True means that the server accepted the message, not
// that the window manager raised the window.
bool X11Desktop::activate(Window window) {
  if (!connection_ || window == XCB_WINDOW_NONE) return false;
  const xcb_client_message_event_t message =
      messageAbout(window, atoms_.activeWindow, {pagerSource, XCB_CURRENT_TIME});
  // The checked request waits for the server's verdict, so an X error comes back here instead of
  // going to the event queue.
  const auto error = owned(xcb_request_check(
      connection_, xcb_send_event_checked(
                       connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message))));
  return !error;
}

bool X11Desktop::mapped(xcb_window_t window) const {
  const auto attributes = owned(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr));
  // A window that is mapped below an unmapped parent counts as mapped; one that gives no reply
  // does not.
  return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

// EWMH requests go to the root with the two substructure masks, which is how the window manager
// receives them.
void X11Desktop::sendToRoot(const xcb_client_message_event_t& message) {
  xcb_send_event(connection_, 0, root_,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
}

// When on, only `keep` still takes the pointer, and an empty `keep` lets every click through. When
// off, the default input shape returns.
void X11Desktop::setClickThrough(std::uint32_t window, bool on, const QRegion& keep) {
  setShape(window, XCB_SHAPE_SK_INPUT, on ? std::optional(keep) : std::nullopt);
}

// Changes the visible outline where setClickThrough changes only the input area; none restores the
// full window.
void X11Desktop::cutTo(std::uint32_t window, const std::optional<QRegion>& shown) {
  setShape(window, XCB_SHAPE_SK_BOUNDING, shown);
}

// An empty region and no region are opposites here: the first sets a shape of zero rectangles, the
// second removes the shape.
void X11Desktop::setShape(xcb_window_t window, std::uint8_t kind,
                          const std::optional<QRegion>& region) {
  if (!connection_ || window == XCB_WINDOW_NONE) return;
  // Answered from xcb's cache, and without the SHAPE extension nothing is changed.
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection_, &xcb_shape_id);
  if (!shape || !shape->present) return;
  if (region) {
    // Shape rectangles have 16-bit coordinates, so the region is first cut to 0 to 32766; without
    // that the casts below could wrap.
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rect : region->intersected(QRect(0, 0, 0x7fff, 0x7fff)))
      rectangles.push_back(
          {static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
           static_cast<std::uint16_t>(rect.width()), static_cast<std::uint16_t>(rect.height())});
    // A region's rectangles come in bands from the top, each band from the left.
    xcb_shape_rectangles(connection_, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_YX_BANDED, window,
                         0, 0, static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
  } else {
    // A mask of none makes the window use its default shape again.
    xcb_shape_mask(connection_, XCB_SHAPE_SO_SET, kind, window, 0, 0, XCB_PIXMAP_NONE);
  }
  xcb_flush(connection_);
}

void X11Desktop::showOnAllDesktops(std::uint32_t window) {
  if (!connection_ || window == XCB_WINDOW_NONE) return;
  if (!mapped(window)) {
    // The window manager reads this property when it maps the window, while a message about an
    // unmapped window could go unheeded.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atoms_.wmDesktop,
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    xcb_flush(connection_);
    return;
  }
  sendToRoot(messageAbout(window, atoms_.wmDesktop, {allDesktops, applicationSource}));
}

// False when the window manager does not list _NET_RESTACK_WINDOW in _NET_SUPPORTED, so that the
// caller can choose another way. True says only that the request was sent.
bool X11Desktop::restackBelow(std::uint32_t window, std::uint32_t sibling) {
  if (!connection_ || window == XCB_WINDOW_NONE || sibling == XCB_WINDOW_NONE) return false;
  const auto reply = owned(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, root_, atoms_.supported, XCB_ATOM_ATOM, 0, maxListLength),
      nullptr));
  if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) return false;
  const auto* supported = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const auto* end = supported + xcb_get_property_value_length(reply.get()) / 4;
  if (std::find(supported, end, atoms_.restackWindow) == end) return false;
  sendToRoot(messageAbout(window, atoms_.restackWindow, {pagerSource, sibling, stackBelow}));
  return true;
}

// A compositing manager owns the selection _NET_WM_CM_Sn, where n is the screen number, so asking
// for its owner is enough.
bool X11Desktop::compositing() const {
  if (!connection_) return false;
  // The number is the position of this root among the screens: the second screen's root gives 1
  // and thus _NET_WM_CM_S1.
  int screen = 0;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_)); it.rem > 0;
       xcb_screen_next(&it), ++screen)
    if (it.data->root == root_) break;
  const std::vector<xcb_atom_t> selection = atomsNamed({"_NET_WM_CM_S" + std::to_string(screen)});
  if (selection.empty()) return false;
  const auto owner = owned(xcb_get_selection_owner_reply(
      connection_, xcb_get_selection_owner(connection_, selection.front()), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

// None means that the state is unknown, which a caller should not take for a released button.
std::optional<bool> X11Desktop::leftButtonDown() const {
  if (!connection_) return std::nullopt;
  const auto pointer =
      owned(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
  if (!pointer) return std::nullopt;
  return (pointer->mask & XCB_BUTTON_MASK_1) != 0;
}

void X11Desktop::watchRootProperties() {
  if (!connection_) return;
  const auto attributes = owned(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, root_), nullptr));
  if (!attributes) return;
  // Setting an event mask replaces this client's earlier one. The connection is shared with Qt, so
  // its current mask is kept and the property bit added; otherwise Qt would lose its root events.
  const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
}

// The map state decides the way. A window that gives no reply is left alone, since neither way
// could be chosen for it.
void X11Desktop::change(std::uint32_t window, const std::vector<std::string>& states, bool add) {
  if (!connection_ || window == XCB_WINDOW_NONE || states.empty()) return;
  const std::vector<xcb_atom_t> atoms = atomsNamed(states);
  if (atoms.empty()) return;
  const auto attributes = owned(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr));
  if (!attributes) return;
  if (attributes->map_state == XCB_MAP_STATE_UNMAPPED)
    rewriteStates(window, atoms, add);
  else
    requestStates(window, atoms, add);
  xcb_flush(connection_);
}

// Names that cannot be resolved are skipped, so the result may be shorter than the input and its
// positions need not match the names.
std::vector<xcb_atom_t> X11Desktop::atomsNamed(const std::vector<std::string>& names) const {
  if (!connection_) return {};
  std::vector<xcb_intern_atom_cookie_t> cookies;
  cookies.reserve(names.size());
  for (const std::string& name : names)
    cookies.push_back(
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()));
  std::vector<xcb_atom_t> atoms;
  for (const auto cookie : cookies) {
    const auto reply = owned(xcb_intern_atom_reply(connection_, cookie, nullptr));
    if (reply && reply->atom != XCB_ATOM_NONE) atoms.push_back(reply->atom);
  }
  return atoms;
}

// The window manager drops the property when a window is withdrawn, so an unmapped window's
// property is the client's to write; states it already holds are kept.
void X11Desktop::rewriteStates(xcb_window_t window, const std::vector<xcb_atom_t>& states,
                               bool add) {
  const auto reply = owned(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, atoms_.wmState, XCB_ATOM_ATOM, 0, maxListLength),
      nullptr));
  // Stays empty when the property is missing or of another type, so an add then starts a new list.
  std::vector<xcb_atom_t> held;
  if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    held.assign(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
  }
  // With {A, B} held, adding {B, C} gives {A, B, C}, and removing {B} gives {A}. A state already
  // there is not added twice.
  for (const xcb_atom_t state : states) {
    const bool present = std::find(held.begin(), held.end(), state) != held.end();
    if (add && !present) held.push_back(state);
    if (!add) held.erase(std::remove(held.begin(), held.end(), state), held.end());
  }
  // The whole list is written back, because the property can be replaced or extended but not
  // reduced by single entries.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atoms_.wmState, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(held.size()), held.data());
}

void X11Desktop::requestStates(xcb_window_t window, const std::vector<xcb_atom_t>& states,
                               bool add) {
  // One _NET_WM_STATE message carries at most two states. Three states take two messages, the last
  // with none as its second.
  for (std::size_t i = 0; i < states.size(); i += 2) {
    const xcb_atom_t second = i + 1 < states.size() ? states[i + 1] : xcb_atom_t{XCB_ATOM_NONE};
    sendToRoot(messageAbout(window, atoms_.wmState,
                            {add ? stateAdd : stateRemove, states[i], second, applicationSource}));
  }
}
