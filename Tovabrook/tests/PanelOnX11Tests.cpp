#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QImage>

#include "ChildProcess.h"
#include "PrivateXServer.h"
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

// The panel in a child on an Xvfb of the test's own, with no window manager and no compositor;
// the test reads the window from outside.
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
    child = std::make_unique<ChildProcess>(
        PANEL_ON_X11_PATH, std::vector<std::string>{},
        std::vector<std::string>{"PATH=/usr/bin:/bin", "DISPLAY=" + server.display(),
                                 "QT_QPA_PLATFORM=xcb", "HOME=" + home.string(),
                                 "XDG_RUNTIME_DIR=" + home.string()});
    const std::string first = child->readLine();
    ASSERT_EQ(first.rfind("window ", 0), 0u) << first;
    window = static_cast<xcb_window_t>(std::stoul(first.substr(7)));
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
  int inputRectangles() {
    const auto reply = owned(xcb_shape_get_rectangles_reply(
        connection.get(), xcb_shape_get_rectangles(connection.get(), window, XCB_SHAPE_SK_INPUT),
        nullptr));
    return reply ? xcb_shape_get_rectangles_rectangles_length(reply.get()) : -1;
  }

  std::filesystem::path home = std::filesystem::temp_directory_path() /
                               ("panel-on-x11-" + std::to_string(::getpid()));
  PrivateXServer server{"1440x900x24"};
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection{nullptr,
                                                                          &xcb_disconnect};
  xcb_window_t root = XCB_WINDOW_NONE;
  std::unique_ptr<ChildProcess> child;
  xcb_window_t window = XCB_WINDOW_NONE;

  void TearDown() override {
    child.reset();
    std::filesystem::remove_all(home);
  }

 public:
  PanelOnX11() { std::filesystem::create_directories(home); }
};

TEST_F(PanelOnX11, ItStandsOnEveryDesktopOutOfTaskbarsAndStartsClickThrough) {
  EXPECT_TRUE(viewable());
  EXPECT_EQ(property(connection.get(), window, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL),
            std::vector<std::uint32_t>{0xFFFFFFFF});
  const std::vector<std::uint32_t> states =
      property(connection.get(), window, "_NET_WM_STATE", XCB_ATOM_ATOM);
  for (const char* state :
       {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE"})
    EXPECT_NE(std::find(states.begin(), states.end(), atom(connection.get(), state)), states.end())
        << state;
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
  const std::string path = (home / "shot.png").string();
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

}  // namespace
