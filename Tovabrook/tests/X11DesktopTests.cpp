/*
 * Runs X11Desktop against a private X server, with the test itself standing in for the window
 * manager. The fixture opens two connections: the manager's, which makes windows, sets root
 * properties and receives client messages, and the application's, which is handed to X11Desktop. A
 * test typically sets the scene through the manager, calls sync() so that the other connection
 * sees it, calls the desktop, and then reads back a property, a shape or the message that came.
 * The last test has no X11 connection and expects empty or false answers.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "ChildProcess.h"
#include "LogCapture.h"
#include "Platform/TerminalFocus.h"
#include "Platform/X11/X11Desktop.h"
#include "PrivateTmuxServer.h"
#include "PrivateXServer.h"
#include "Process/ProcProcessSource.h"

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// The 0 for only_if_exists makes the server create an atom it does not know yet, so a property can
// be named here before anyone has used it. Each call is a round trip; a failed one gives
// XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const auto reply = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
          nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Replaces the whole list, in the order given. The request is unchecked and may wait in the
// connection's buffer, so call sync() before the other client reads the property.
void setWindows(xcb_connection_t* connection, xcb_window_t root, const char* property,
                const std::vector<xcb_window_t>& windows) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, atom(connection, property),
                      XCB_ATOM_WINDOW, 32, static_cast<std::uint32_t>(windows.size()),
                      windows.data());
}

// The test plays the window manager: it lists the managed windows on the root and takes the
// requests that clients send to the root with SubstructureRedirect.
class X11DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager.reset(server.connect());
    app.reset(server.connect());
    ASSERT_TRUE(manager && app) << "Xvfb did not start";
    root = xcb_setup_roots_iterator(xcb_get_setup(manager.get())).data->root;
    // The server lets one client at a time select SubstructureRedirect on a window, so this fails
    // if another window manager holds the root. Waiting for the check also means the selection is
    // in force before a test's first message is sent.
    const std::uint32_t redirect =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const auto error = std::unique_ptr<xcb_generic_error_t, decltype(&std::free)>(
        xcb_request_check(manager.get(), xcb_change_window_attributes_checked(
                                             manager.get(), root, XCB_CW_EVENT_MASK, &redirect)),
        &std::free);
    ASSERT_FALSE(error);
  }

  // Waits until the server has carried out both clients' requests so far: one client's
  // requests may otherwise overtake the other's.
  void sync() {
    // The server handles one connection's requests in order, so a reply to this cheap query shows
    // that everything sent before it on that connection has been carried out. Waiting for the
    // reply also flushes the connection's buffer.
    for (xcb_connection_t* connection : {manager.get(), app.get()})
      std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }

  // An unmapped top-level window naming `pid` as its process; none for 0.
  xcb_window_t window(std::uint32_t pid) {
    // The window belongs to the manager's connection and is 10 by 10 at the origin; the shape
    // tests rely on that size.
    const xcb_window_t id = xcb_generate_id(manager.get());
    xcb_create_window(manager.get(), XCB_COPY_FROM_PARENT, id, root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    if (pid > 0)
      xcb_change_property(manager.get(), XCB_PROP_MODE_REPLACE, id,
                          atom(manager.get(), "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    return id;
  }

  // The next client message of the type that reaches the manager within the time.
  std::optional<xcb_client_message_event_t> request(
      const char* type, std::chrono::milliseconds within = std::chrono::seconds(2)) {
    const xcb_atom_t wanted = atom(manager.get(), type);
    const auto until = std::chrono::steady_clock::now() + within;
    // Polling rather than waiting for an event keeps the deadline in force when nothing comes.
    // Whatever is read on the way to the wanted message is dropped, so a test that expects several
    // messages must ask for them in the order they were sent.
    while (std::chrono::steady_clock::now() < until) {
      const auto event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>(
          xcb_poll_for_event(manager.get()), &std::free);
      if (!event) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      // The top bit of response_type marks an event sent by a client and must be masked off before
      // comparing: a sent client message arrives as 161, which is 33 + 128.
      if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
      const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
      if (message->type == wanted) return *message;
    }
    return std::nullopt;
  }

  // The window's shape of the kind, as the server holds it.
  std::vector<std::array<int, 4>> shape(xcb_window_t id, xcb_shape_kind_t kind) {
    sync();
    const auto reply = std::unique_ptr<xcb_shape_get_rectangles_reply_t, decltype(&std::free)>(
        xcb_shape_get_rectangles_reply(manager.get(),
                                       xcb_shape_get_rectangles(manager.get(), id, kind), nullptr),
        &std::free);
    const auto* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    std::vector<std::array<int, 4>> made;
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
      made.push_back({rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height});
    // Sorted by x, then y, width and height, so that expectations do not depend on the order in
    // which the server lists the rectangles.
    std::sort(made.begin(), made.end());
    return made;
  }

  // The window's _NET_WM_STATE as the window manager would read it.
  std::vector<xcb_atom_t> states(xcb_window_t id) {
    sync();
    const auto reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>(
        xcb_get_property_reply(
            manager.get(),
            xcb_get_property(manager.get(), 0, id, atom(manager.get(), "_NET_WM_STATE"),
                             XCB_ATOM_ATOM, 0, 64),
            nullptr),
        &std::free);
    // A property that is not set comes back with type 0, so a window without states gives an empty
    // list, as a failed request does.
    if (!reply || reply->type != XCB_ATOM_ATOM) return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four, so 12 bytes make three atoms.
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / 4};
  }

  // Declared before the connections because members are destroyed in reverse order: both clients
  // disconnect before the server object goes.
  PrivateXServer server;
  Connection manager{nullptr, &xcb_disconnect};
  Connection app{nullptr, &xcb_disconnect};
  xcb_window_t root = XCB_WINDOW_NONE;
};

// The stacking list runs from bottom to top, so the expected answer is its reverse: high before
// low. The window without a process and the id without a window must drop out without spoiling the
// others, and the window of process 43 must not appear, as neither list names it.
TEST_F(X11DesktopTest, ListsManagedWindowsTopFirstByProcess) {
  const xcb_window_t low = window(41), high = window(42), unnamed = window(0);
  window(43);                                                // not managed
  const xcb_window_t gone = xcb_generate_id(manager.get());  // a window that does not exist
  setWindows(manager.get(), root, "_NET_CLIENT_LIST", {low, gone, unnamed, high});
  setWindows(manager.get(), root, "_NET_CLIENT_LIST_STACKING", {low, unnamed, gone, high});
  sync();
  const X11Desktop desktop(app.get(), root);
  EXPECT_EQ(desktop.topLevels(), (std::vector<DesktopWindows::TopLevel>{{high, 42}, {low, 41}}));
}

// The whole focus: a session process whose parent, a child of this test, owns a window.
TEST_F(X11DesktopTest, FocusActivatesTheParentsWindow) {
  // The shell prints the pid of its background sleep, which becomes the session, and then waits,
  // so that it stays alive as the session's parent.
  ChildProcess parent("/bin/sh", {"-c", "/bin/sleep 60 & echo $!; wait"});
  const int session = std::stoi(parent.readLine());
  const xcb_window_t other = window(static_cast<std::uint32_t>(::getpid()));
  const xcb_window_t terminal = window(static_cast<std::uint32_t>(parent.pid()));
  const xcb_window_t below = window(static_cast<std::uint32_t>(parent.pid()));
  // The two lists differ in order on purpose. The parent has two windows, and the one higher in
  // the stacking list must be chosen; the window of this test's own process, a more distant
  // ancestor, lies between them and must be passed over.
  setWindows(manager.get(), root, "_NET_CLIENT_LIST", {terminal, other, below});
  setWindows(manager.get(), root, "_NET_CLIENT_LIST_STACKING", {below, other, terminal});
  sync();

  const ProcProcessSource processes;
  X11Desktop desktop(app.get(), root);
  TerminalFocus focus(processes, desktop, [](const std::string&) { return false; });
  EXPECT_TRUE(focus.focus(session));
  const auto activation = request("_NET_ACTIVE_WINDOW");
  ASSERT_TRUE(activation);
  EXPECT_EQ(activation->window, terminal);
  EXPECT_EQ(activation->format, 32);
  // Source 2 marks a request made for the user by a pager or similar tool, where 1 would mean an
  // ordinary application.
  EXPECT_EQ(activation->data.data32[0], 2u);
  ::kill(session, SIGKILL);
}

// A session in a tmux pane that is not the current one, in a window that is not the session's
// current one, and a tmux client in a terminal (a `script` that names a window as its own).
TEST_F(X11DesktopTest, FocusFollowsATmuxSessionToItsPaneAndTheClientsTerminal) {
  PrivateTmuxServer tmux({"/bin/sleep", "600"});
  ASSERT_TRUE(tmux.running()) << "tmux did not start";
  const std::string pidFile = tmux.folder() / "session";
  // With -d the new pane does not become the active one, and the new-window call below then takes
  // the session away from window 0. Together they give the "0 0" asserted before the focus. The
  // shell writes the pid of its sleep to a file, as its output goes to the pane.
  ASSERT_TRUE(tmux.run({"split-window", "-d", "-t", "work:0", "/bin/sh", "-c",
                        "/bin/sleep 600 & echo $! >" + pidFile + "; wait"}));
  ASSERT_TRUE(tmux.run({"new-window", "-t", "work", "/bin/sleep", "600"}));
  const std::string pane =
      tmux.run({"display-message", "-p", "-t", "work:0.1", "#{pane_id}"}).value_or("");
  const auto paneState = [&] {
    return tmux.run({"display-message", "-p", "-t", pane, "#{pane_active} #{window_active}"});
  };
  ASSERT_EQ(paneState(), "0 0");
  std::int32_t session = 0;
  // The file may be missing or still empty at first; reading then leaves the pid at 0 and the loop
  // tries again, for 500 × 20 ms, or about ten seconds, at most.
  for (int tries = 0; session <= 0 && tries < 500; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream(pidFile) >> session;
  }
  ASSERT_GT(session, 0) << "the pane's shell did not start the session's process";

  const ProcProcessSource processes;
  X11Desktop desktop(app.get(), root);
  TerminalFocus focus(processes, desktop, [](const std::string&) { return false; });
  {
    // exec puts script in the shell's place under the same pid, so terminal.pid() is the parent of
    // the tmux client, for which script provides a pseudo-terminal. The block bounds the
    // terminal's life: the checks after it need the client gone.
    ChildProcess terminal(
        "/bin/sh",
        {"-c", "exec /usr/bin/script -qfc '" + std::string(PrivateTmuxServer::tmux) + " -S " +
                   tmux.socket() + " attach -t work' /dev/null >/dev/null"},
        tmux.environment());
    // The client attaches some time after its process starts, and until then there is no client to
    // lead from the pane to a terminal.
    ASSERT_TRUE(tmux.waitFor({"list-clients", "-F", "#{client_pid}"},
                             [](const std::string& clients) { return !clients.empty(); }));
    const xcb_window_t other = window(static_cast<std::uint32_t>(::getpid()));
    const xcb_window_t shown = window(static_cast<std::uint32_t>(terminal.pid()));
    setWindows(manager.get(), root, "_NET_CLIENT_LIST", {other, shown});
    // The test's own window is on top here, so taking the topmost window without regard to its
    // process would activate the wrong one.
    setWindows(manager.get(), root, "_NET_CLIENT_LIST_STACKING", {shown, other});
    sync();

    EXPECT_TRUE(focus.focus(session));
    const auto activation = request("_NET_ACTIVE_WINDOW");
    ASSERT_TRUE(activation);
    EXPECT_EQ(activation->window, shown);
    EXPECT_EQ(paneState(), "1 1");
  }

  // The server may notice the loss of its client a little later, and a focus tried before that
  // could still find it listed.
  ASSERT_TRUE(tmux.waitFor({"list-clients", "-F", "#{client_pid}"},
                           [](const std::string& clients) { return clients.empty(); }));
  // Capturing starts only now, so that the exact comparison below covers the failed attempt and
  // nothing logged by the successful one.
  const LogCapture log("Tovabrook.terminal-focus");
  EXPECT_FALSE(focus.focus(session)) << "the client has gone with its terminal";
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no tmux client shows the session's pane"});
  EXPECT_FALSE(request("_NET_ACTIVE_WINDOW", std::chrono::milliseconds(300)));
  ::kill(session, SIGKILL);
}

const std::vector<std::string> skips = {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};

// While a window is unmapped, the client itself writes its states into the property. Adding must
// append to what is there, adding again must not duplicate, and removing must take out just the
// named states: above stays first throughout.
TEST_F(X11DesktopTest, AnUnmappedWindowsStatesAreWrittenIntoItsPropertyKeepingTheOthers) {
  const xcb_window_t id = window(0);
  const xcb_atom_t above = atom(manager.get(), "_NET_WM_STATE_ABOVE");
  xcb_change_property(manager.get(), XCB_PROP_MODE_REPLACE, id,
                      atom(manager.get(), "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &above);
  sync();
  X11Desktop desktop(app.get(), root);
  const xcb_atom_t taskbar = atom(manager.get(), "_NET_WM_STATE_SKIP_TASKBAR");
  const xcb_atom_t pager = atom(manager.get(), "_NET_WM_STATE_SKIP_PAGER");

  desktop.change(id, skips, true);
  EXPECT_EQ(states(id), (std::vector<xcb_atom_t>{above, taskbar, pager}));
  desktop.change(id, skips, true);
  EXPECT_EQ(states(id), (std::vector<xcb_atom_t>{above, taskbar, pager})) << "no twice";
  desktop.change(id, skips, false);
  EXPECT_EQ(states(id), std::vector<xcb_atom_t>{above});
  EXPECT_FALSE(request("_NET_WM_STATE", std::chrono::milliseconds(300)))
      << "nothing asked of the window manager";
}

// Once a window is mapped, a change goes to the root as a client message: the action in the first
// value, up to two states in the next two, the source in the fourth.
TEST_F(X11DesktopTest, AMappedWindowsStatesAreAskedOfTheWindowManager) {
  const xcb_window_t id = window(0);
  xcb_map_window(manager.get(), id);  // the manager's own request is not redirected
  sync();
  X11Desktop desktop(app.get(), root);
  desktop.change(id, skips, true);
  const auto addition = request("_NET_WM_STATE");
  ASSERT_TRUE(addition);
  EXPECT_EQ(addition->window, id);
  EXPECT_EQ(addition->format, 32);
  EXPECT_EQ(addition->data.data32[0], 1u) << "add";
  EXPECT_EQ(addition->data.data32[1], atom(manager.get(), "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_EQ(addition->data.data32[2], atom(manager.get(), "_NET_WM_STATE_SKIP_PAGER"));
  EXPECT_EQ(addition->data.data32[3], 1u) << "from an application";
  // The fixture's manager receives the message without acting on it, so any state found here would
  // have been written by the desktop itself.
  EXPECT_TRUE(states(id).empty()) << "the property is the window manager's to write";

  // The property is still empty at this point, yet a removal is expected: for a mapped window the
  // request is sent whatever the property holds.
  desktop.change(id, skips, false);
  const auto removal = request("_NET_WM_STATE");
  ASSERT_TRUE(removal);
  EXPECT_EQ(removal->data.data32[0], 0u) << "remove";
}

// Reads up to 16 values. A property that is missing or of another type gives an empty list, which
// is how a test tells that nothing was written.
std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t id,
                                     const char* property) {
  const auto reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, id, atom(connection, property), XCB_ATOM_CARDINAL, 0, 16),
          nullptr),
      &std::free);
  if (!reply || reply->type != XCB_ATOM_CARDINAL) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The value 0xFFFFFFFF in _NET_WM_DESKTOP stands for all desktops. As with the states, it is
// written directly for an unmapped window and sent as a message for a mapped one, whose property
// must stay unset.
TEST_F(X11DesktopTest, AWindowGoesOnEveryDesktopThroughItsPropertyOrTheWindowManager) {
  const xcb_window_t unmapped = window(0);
  sync();
  X11Desktop desktop(app.get(), root);
  desktop.showOnAllDesktops(unmapped);
  sync();
  EXPECT_EQ(cardinals(manager.get(), unmapped, "_NET_WM_DESKTOP"),
            std::vector<std::uint32_t>{0xFFFFFFFF});

  const xcb_window_t mapped = window(0);
  xcb_map_window(manager.get(), mapped);
  sync();
  desktop.showOnAllDesktops(mapped);
  const auto message = request("_NET_WM_DESKTOP");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->window, mapped);
  EXPECT_EQ(message->data.data32[0], 0xFFFFFFFFu);
  sync();
  EXPECT_TRUE(cardinals(manager.get(), mapped, "_NET_WM_DESKTOP").empty());
}

TEST_F(X11DesktopTest, RestackingBelowASiblingIsAskedOnlyOfAWindowManagerThatOffersIt) {
  const xcb_window_t panel = window(0), front = window(0);
  sync();
  X11Desktop desktop(app.get(), root);
  EXPECT_FALSE(desktop.restackBelow(panel, front));
  EXPECT_FALSE(request("_NET_RESTACK_WINDOW", std::chrono::milliseconds(300)));

  // The wanted atom comes second, so looking at the first entry alone would not find it. The same
  // desktop object refused a moment ago and must now agree, so an earlier refusal must not be
  // remembered.
  const xcb_atom_t supported[] = {atom(manager.get(), "_NET_WM_STATE"),
                                  atom(manager.get(), "_NET_RESTACK_WINDOW")};
  xcb_change_property(manager.get(), XCB_PROP_MODE_REPLACE, root,
                      atom(manager.get(), "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 2, supported);
  sync();
  EXPECT_TRUE(desktop.restackBelow(panel, front));
  const auto message = request("_NET_RESTACK_WINDOW");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->window, panel);
  // The second value names the sibling and the third the place relative to it.
  EXPECT_EQ(message->data.data32[1], front);
  EXPECT_EQ(message->data.data32[2], 1u) << "below";
}

// The manager watches the window's shape as a reparenting window manager does: each write, even
// an unchanged one, must reach it, and a window that takes clicks takes them at any size.
TEST_F(X11DesktopTest, ClickThroughIsAnInputShapeOfWhatItKeepsAnnouncedAtEveryWriteAndUndoneWhole) {
  const xcb_window_t panel = window(0);
  xcb_shape_select_input(manager.get(), panel, 1);
  sync();
  const auto inputShape = [&] {
    sync();
    const auto reply = std::unique_ptr<xcb_shape_get_rectangles_reply_t, decltype(&std::free)>(
        xcb_shape_get_rectangles_reply(
            manager.get(), xcb_shape_get_rectangles(manager.get(), panel, XCB_SHAPE_SK_INPUT),
            nullptr),
        &std::free);
    const auto* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    return std::vector<xcb_rectangle_t>(
        rectangles, rectangles + xcb_shape_get_rectangles_rectangles_length(reply.get()));
  };
  const auto notices = [&] {
    // The server assigns an extension's event numbers when it starts, so the code of a shape event
    // has to be worked out from the extension's first event.
    const std::uint8_t shapeNotify =
        xcb_get_extension_data(manager.get(), &xcb_shape_id)->first_event + XCB_SHAPE_NOTIFY;
    int count = 0;
    // Empties the queue, so each count covers the time since the previous one. Polling does not
    // wait for the server: inputShape(), with its sync(), must run first for the latest notices to
    // have arrived.
    while (auto* event = xcb_poll_for_event(manager.get())) {
      count += (event->response_type & 0x7f) == shapeNotify;
      std::free(event);
    }
    return count;
  };
  X11Desktop desktop(app.get(), root);
  desktop.setClickThrough(panel, true, {});
  EXPECT_TRUE(inputShape().empty());
  desktop.setClickThrough(panel, true, {});
  EXPECT_TRUE(inputShape().empty());
  // Both writes set the same empty shape, and each must still be announced.
  EXPECT_EQ(notices(), 2);

  // The two rectangles share rows 3 to 7 but are apart, with columns 2 to 11 and 20 to 23, so the
  // server keeps them as two.
  desktop.setClickThrough(panel, true, QRegion(2, 3, 10, 5) + QRegion(20, 3, 4, 5));
  std::vector<std::array<int, 4>> kept;
  for (const xcb_rectangle_t& r : inputShape()) kept.push_back({r.x, r.y, r.width, r.height});
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::array<int, 4>>{{2, 3, 10, 5}, {20, 3, 4, 5}}));
  EXPECT_EQ(notices(), 1);

  // The region is passed but must have no effect once click-through is off. Resizing from 10 by 10
  // afterwards tells a removed shape from one merely set to the old size: the latter would still
  // measure 10 by 10, not 30 by 20.
  desktop.setClickThrough(panel, false, QRegion(2, 3, 10, 5));
  const std::uint32_t size[] = {30, 20};
  xcb_configure_window(manager.get(), panel, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                       size);
  const std::vector<xcb_rectangle_t> whole = inputShape();
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].width, 30);
  EXPECT_EQ(whole[0].height, 20);
  EXPECT_EQ(notices(), 1);
}

// The bounding shape, of many bands or none at all, and shown whole again at any size.
TEST_F(X11DesktopTest, ACutIsTheBoundingShapeOfWhatShowsAndNoCutShowsTheWholeWindow) {
  const xcb_window_t panel = window(0);
  sync();
  X11Desktop desktop(app.get(), root);
  // The rectangles overlap, so the union falls into three bands: rows 3 to 5 have the first alone,
  // 10 wide; rows 6 and 7 have both, from column 2 to 17, so 16 wide; rows 8 and 9 have the second
  // alone, from column 8.
  desktop.cutTo(panel, QRegion(2, 3, 10, 5) + QRegion(8, 6, 10, 4));
  EXPECT_EQ(shape(panel, XCB_SHAPE_SK_BOUNDING),
            (std::vector<std::array<int, 4>>{{2, 3, 10, 3}, {2, 6, 16, 2}, {8, 8, 10, 2}}));
  // An empty region and no region are opposites here: the first hides the whole window, while
  // std::nullopt below removes the cut.
  desktop.cutTo(panel, QRegion());
  EXPECT_TRUE(shape(panel, XCB_SHAPE_SK_BOUNDING).empty()) << "nothing shows";
  EXPECT_EQ(shape(panel, XCB_SHAPE_SK_INPUT), (std::vector<std::array<int, 4>>{{0, 0, 10, 10}}))
      << "the input shape is the click-through's";

  desktop.cutTo(panel, std::nullopt);
  const std::uint32_t size[] = {30, 20};
  xcb_configure_window(manager.get(), panel, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                       size);
  EXPECT_EQ(shape(panel, XCB_SHAPE_SK_BOUNDING), (std::vector<std::array<int, 4>>{{0, 0, 30, 20}}));
}

TEST_F(X11DesktopTest, ACompositorIsTheOwnerOfTheScreensSelection) {
  X11Desktop desktop(app.get(), root);
  EXPECT_FALSE(desktop.compositing());
  const xcb_window_t owner = window(0);
  // Owning the selection is what counts: a plain unmapped window is enough, and nothing is
  // composited. S0 is the selection for screen 0.
  xcb_set_selection_owner(manager.get(), owner, atom(manager.get(), "_NET_WM_CM_S0"),
                          XCB_CURRENT_TIME);
  sync();
  EXPECT_TRUE(desktop.compositing());
}

TEST_F(X11DesktopTest, WatchingTheRootsPropertiesKeepsWhatTheApplicationSelected) {
  // Selecting events replaces a client's whole mask on a window, so the desktop has to add its bit
  // to what the application already chose. your_event_mask answers for the asking connection,
  // which is why it is queried through app.
  const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(app.get(), root, XCB_CW_EVENT_MASK, &structure);
  X11Desktop desktop(app.get(), root);
  desktop.watchRootProperties();
  const auto attributes = std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)>(
      xcb_get_window_attributes_reply(app.get(), xcb_get_window_attributes(app.get(), root),
                                      nullptr),
      &std::free);
  ASSERT_TRUE(attributes);
  EXPECT_EQ(attributes->your_event_mask, structure | XCB_EVENT_MASK_PROPERTY_CHANGE);

  const std::uint32_t desk = 1;
  const xcb_atom_t current = atom(manager.get(), "_NET_CURRENT_DESKTOP");
  // The change comes from the other client, and the application must hear of it through the mask
  // just set.
  xcb_change_property(manager.get(), XCB_PROP_MODE_REPLACE, root, current, XCB_ATOM_CARDINAL, 32, 1,
                      &desk);
  sync();
  bool heard = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!heard && std::chrono::steady_clock::now() < until) {
    const auto event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>(
        xcb_poll_for_event(app.get()), &std::free);
    if (!event) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    // The event is viewed as a property notice before its type is known, but && lets the fields be
    // read only after the type has matched.
    heard = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify->window == root &&
            notify->atom == current;
  }
  EXPECT_TRUE(heard);
}

TEST_F(X11DesktopTest, TheLeftButtonIsReadFromTheServersPointer) {
  X11Desktop desktop(app.get(), root);
  // The answer is optional, so this expects a definite false, not the std::nullopt given when
  // there is no server to ask.
  EXPECT_EQ(desktop.leftButtonDown(), false);
  const auto press = [this](std::uint8_t type, std::uint8_t button) {
    xcb_test_fake_input(manager.get(), type, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    sync();
  };
  press(XCB_BUTTON_PRESS, 3);
  EXPECT_EQ(desktop.leftButtonDown(), false) << "another button";
  // Button 3 is still held, so the left button has to be picked out of a state in which two are
  // down.
  press(XCB_BUTTON_PRESS, 1);
  EXPECT_EQ(desktop.leftButtonDown(), true);
  press(XCB_BUTTON_RELEASE, 1);
  press(XCB_BUTTON_RELEASE, 3);
  EXPECT_EQ(desktop.leftButtonDown(), false);
}

TEST(X11DesktopWithoutX11, FindsNothingAndActivatesNothing) {
  // The tests run on the offscreen platform, which has no X11 connection.
  X11Desktop desktop = X11Desktop::ofApplication();
  EXPECT_TRUE(desktop.topLevels().empty());
  // The ids 1 and 2 name no real windows; without a connection the calls must simply return, and
  // those without a result are here to show that they do.
  EXPECT_FALSE(desktop.activate(1));
  desktop.change(1, {"_NET_WM_STATE_SKIP_TASKBAR"}, true);
  desktop.showOnAllDesktops(1);
  EXPECT_FALSE(desktop.restackBelow(1, 2));
  EXPECT_FALSE(desktop.compositing());
  EXPECT_EQ(desktop.leftButtonDown(), std::nullopt);
  desktop.watchRootProperties();
}

}  // namespace
