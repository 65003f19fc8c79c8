#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QImage>
#include <QTest>

#include "ChildProcess.h"
#include "PrivateXServer.h"
#include "TempDir.h"
#include "WidgetPictures.h"

namespace {

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
  return {reply, &std::free};
}

xcb_atom_t atom(xcb_connection_t* connection, const std::string& name) {
  const auto reply = owned(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> property(xcb_connection_t* connection, xcb_window_t window,
                                    const std::string& name, xcb_atom_t type) {
  const auto reply = owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, atom(connection, name), type, 0, 64),
      nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The panel in a child on an Xvfb of the test's own, with no window manager and no compositor
// unless the test starts one; the test reads the window from outside.
class PanelOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    connection.reset(server.connect());
    ASSERT_TRUE(connection) << "Xvfb did not start";
    root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    // A coloured desktop, so that what the cut panel leaves out can be told from its black.
    const std::uint32_t blue = 0x3366cc;
    xcb_change_window_attributes(connection.get(), root, XCB_CW_BACK_PIXEL, &blue);
    xcb_clear_area(connection.get(), 0, root, 0, 0, 0, 0);
    xcb_flush(connection.get());
    startDesktop();
    if (IsSkipped() || HasFatalFailure()) return;
    child = std::make_unique<ChildProcess>(PANEL_ON_X11_PATH, std::vector<std::string>{},
                                           environment({"QT_QPA_PLATFORM=xcb"}));
    const std::string first = child->readLine();
    ASSERT_EQ(first.rfind("window ", 0), 0u) << first;
    window = static_cast<xcb_window_t>(std::stoul(first.substr(7)));
  }

  // What runs on the desktop before the panel shows.
  virtual void startDesktop() {}

  std::vector<std::string> environment(std::vector<std::string> more) const {
    more.insert(more.end(),
                {"PATH=/usr/bin:/bin", "DISPLAY=" + server.display(),
                 "HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + home.path().string(),
                 "XDG_RUNTIME_DIR=" + home.path().string(), "TMPDIR=" + home.path().string()});
    return more;
  }

  // The command's answer names the same window.
  void run(const std::string& command) {
    ASSERT_TRUE(child->writeLine(command));
    EXPECT_EQ(child->readLine(), "ok " + std::to_string(window)) << command;
  }

  bool viewable() {
    const auto attributes = owned(xcb_get_window_attributes_reply(
        connection.get(), xcb_get_window_attributes(connection.get(), window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  // The rectangles of the window's input shape: none lets every click through.
  int inputRectangles() { return inputRectanglesOf(window); }

  int inputRectanglesOf(xcb_window_t of) {
    const auto reply = owned(xcb_shape_get_rectangles_reply(
        connection.get(), xcb_shape_get_rectangles(connection.get(), of, XCB_SHAPE_SK_INPUT),
        nullptr));
    return reply ? xcb_shape_get_rectangles_rectangles_length(reply.get()) : -1;
  }

  // The panel's hints as a window manager reads them.
  void expectEveryDesktopOutOfTaskbarsAndAbove() {
    EXPECT_EQ(property(connection.get(), window, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL),
              std::vector<std::uint32_t>{0xFFFFFFFF});
    const std::vector<std::uint32_t> states =
        property(connection.get(), window, "_NET_WM_STATE", XCB_ATOM_ATOM);
    for (const char* state :
         {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE"})
      EXPECT_NE(std::find(states.begin(), states.end(), atom(connection.get(), state)),
                states.end())
          << state;
  }

  TempDir home;
  PrivateXServer server{"1440x900x24"};
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection{nullptr, &xcb_disconnect};
  xcb_window_t root = XCB_WINDOW_NONE;
  std::unique_ptr<ChildProcess> manager;
  std::unique_ptr<ChildProcess> child;
  xcb_window_t window = XCB_WINDOW_NONE;

  void TearDown() override {
    child.reset();
    manager.reset();
  }
};

TEST_F(PanelOnX11, ItStandsOnEveryDesktopOutOfTaskbarsAndStartsClickThrough) {
  EXPECT_TRUE(viewable());
  expectEveryDesktopOutOfTaskbarsAndAbove();
  EXPECT_EQ(inputRectangles(), 0);
}

TEST_F(PanelOnX11, TogglingClickThroughAndStaysOnTopNeitherHidesNorRecreatesTheWindow) {
  run("through 0");
  EXPECT_TRUE(viewable());
  EXPECT_GT(inputRectangles(), 0) << "it takes clicks";
  run("top 0");
  EXPECT_TRUE(viewable());
  run("top 1");
  run("through 1");
  EXPECT_TRUE(viewable());
  EXPECT_EQ(inputRectangles(), 0);
}

TEST_F(PanelOnX11, WithoutACompositorTheCutPanelLeavesTheDesktopShowingAroundTheStrip) {
  run("cut");
  const std::string path = home / "shot.png";
  run("shot " + path);
  const QImage shot(QString::fromStdString(path));
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(keepWidgetPicture(shot.copy(400, 600, 640, 300), "strip-panel-x11"));
  // The panel stands at (500, 688) and is 440 × 156; its top-left corner lies outside the cut.
  EXPECT_EQ(shot.pixelColor(504, 692).rgb() & 0xffffff, 0x3366ccu) << "the desktop, not black";
  // The middle character's body.
  const QColor body = shot.pixelColor(720, 790);
  EXPECT_NE(body.rgb() & 0xffffff, 0x3366ccu);
  EXPECT_NE(body.rgb() & 0xffffff, 0u);
}

// Under openbox, which puts the panel into a frame of its own at each showing. A window of the
// test's, managed too and stacked below the panel, tells where a click over a cell went.
class PanelUnderOpenbox : public PanelOnX11 {
 protected:
  void startDesktop() override {
    if (!std::filesystem::exists(openbox)) GTEST_SKIP() << openbox << " is not installed";
    manager = std::make_unique<ChildProcess>(openbox, std::vector<std::string>{"--sm-disable"},
                                             environment({}));
    for (int tries = 0; tries < 200 && !managed(); ++tries) QTest::qWait(50);
    ASSERT_TRUE(managed()) << "openbox did not start";
    below = xcb_generate_id(connection.get());
    const std::uint32_t events = XCB_EVENT_MASK_BUTTON_PRESS;
    // Across the screen's bottom, under the whole panel at (500, 688).
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, below, root, 0, 600, 1440, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    // Undecorated, where the test puts it.
    const xcb_atom_t motif = atom(connection.get(), "_MOTIF_WM_HINTS");
    const std::uint32_t noDecorations[] = {2, 0, 0, 0, 0};
    xcb_change_property(connection.get(), XCB_PROP_MODE_REPLACE, below, motif, motif, 32, 5,
                        noDecorations);
    std::uint32_t sizeHints[18] = {1 | 2};  // the user's position and size
    xcb_change_property(connection.get(), XCB_PROP_MODE_REPLACE, below, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, sizeHints);
    // A window mapped while openbox starts can stay unmanaged, so it is mapped again until framed.
    for (int tries = 0; tries < 200 && !framed(below); ++tries) {
      if (tries % 20 == 0) {
        xcb_unmap_window(connection.get(), below);
        xcb_map_window(connection.get(), below);
        xcb_flush(connection.get());
      }
      QTest::qWait(50);
    }
    ASSERT_TRUE(framed(below)) << "openbox did not manage the window below";
  }

  bool managed() {
    return !property(connection.get(), root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
  }

  xcb_window_t parentOf(xcb_window_t of) {
    const auto reply = owned(
        xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), of), nullptr));
    return reply ? reply->parent : xcb_window_t{XCB_WINDOW_NONE};
  }

  bool framed(xcb_window_t client) {
    const auto attributes = owned(xcb_get_window_attributes_reply(
        connection.get(), xcb_get_window_attributes(connection.get(), client), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
           parentOf(client) != root;
  }

  // Openbox copies the panel's input shape to its frame when told; give it the time.
  void settle() {
    const auto agrees = [this] {
      const int panel = inputRectangles(), frame = inputRectanglesOf(parentOf(window));
      return (panel == 0) == (frame == 0);
    };
    for (int tries = 0; tries < 40 && !agrees(); ++tries) QTest::qWait(50);
  }

  struct Reached {
    int below = 0;
    int panel = 0;
    bool operator==(const Reached&) const = default;
    friend void PrintTo(const Reached& reached, std::ostream* out) {
      *out << "below " << reached.below << ", panel " << reached.panel;
    }
  };

  // A left click at the middle character's body, through XTEST as a user's would come.
  Reached clickOverTheCell() {
    settle();
    const int pressesBefore = panelPresses();
    xcb_connection_t* c = connection.get();
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, 720, 790, 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    // The reply comes after every event the click sent this connection.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    Reached reached;
    reached.panel = panelPresses() - pressesBefore;
    while (auto* event = xcb_poll_for_event(c)) {
      reached.below += (event->response_type & 0x7f) == XCB_BUTTON_PRESS;
      std::free(event);
    }
    return reached;
  }

  int panelPresses() {
    if (!child->writeLine("presses")) return -1;
    const std::string answer = child->readLine();
    return answer.rfind("presses ", 0) == 0 ? std::stoi(answer.substr(8)) : -1;
  }

  // The client windows bottom to top, as the window manager stacks them.
  std::vector<std::uint32_t> stacking() {
    return property(connection.get(), root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
  }

  const std::filesystem::path openbox = "/usr/bin/openbox";
  xcb_window_t below = XCB_WINDOW_NONE;
};

TEST_F(PanelUnderOpenbox, AClickOverTheCellGoesBelowWhileClickThroughAndToThePanelOtherwise) {
  EXPECT_EQ(clickOverTheCell(), (Reached{1, 0})) << "it starts click-through";
  run("through 0");
  EXPECT_EQ(clickOverTheCell(), (Reached{0, 1}));
  run("through 1");
  EXPECT_EQ(clickOverTheCell(), (Reached{1, 0}));
  EXPECT_EQ(stacking(), (std::vector<std::uint32_t>{below, window})) << "above what was clicked";
  run("top 0");
  run("top 1");
  EXPECT_EQ(clickOverTheCell(), (Reached{1, 0})) << "the stays-on-top switch leaves it alone";
  EXPECT_EQ(stacking(), (std::vector<std::uint32_t>{below, window}));
}

TEST_F(PanelUnderOpenbox, EachShowingKeepsClickThroughEveryDesktopAndTheStatesInTheNewFrame) {
  run("shown 0");
  run("shown 1");
  EXPECT_EQ(clickOverTheCell(), (Reached{1, 0}));
  expectEveryDesktopOutOfTaskbarsAndAbove();
  EXPECT_EQ(stacking(), (std::vector<std::uint32_t>{below, window}));
}

}  // namespace
