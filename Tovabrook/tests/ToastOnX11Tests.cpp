#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "ChildProcess.h"
#include "PrivateXServer.h"
#include "TempDir.h"

namespace {

struct Spot {
  int x = 0, y = 0;
};

// "undo 570 206" → the point.
Spot spotIn(const std::string& line, const std::string& name) {
  std::istringstream words(line);
  std::string word;
  Spot spot;
  words >> word >> spot.x >> spot.y;
  EXPECT_EQ(word, name) << line;
  return spot;
}

// The toast in a child on an Xvfb of the test's own, with no window manager, while a window of
// the test's own holds the input focus; the test clicks the toast's buttons with the server's
// test extension, as a person would.
class ToastOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    connection.reset(server.connect());
    ASSERT_TRUE(connection) << "Xvfb did not start";
    xcb_connection_t* c = connection.get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    focused = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, focused, screen->root, 0, 0, 400, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(c, focused);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, focused, XCB_CURRENT_TIME);
    xcb_flush(c);
    child = std::make_unique<ChildProcess>(
        TOAST_ON_X11_PATH, std::vector<std::string>{},
        std::vector<std::string>{"PATH=/usr/bin:/bin", "DISPLAY=" + server.display(),
                                 "QT_QPA_PLATFORM=xcb", "HOME=" + home.path().string(),
                                 "XDG_RUNTIME_DIR=" + home.path().string(),
                                 "TMPDIR=" + home.path().string()});
    undo = spotIn(child->readLine(), "undo");
    close = spotIn(child->readLine(), "close");
  }

  void click(Spot at) {
    xcb_connection_t* c = connection.get();
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, XCB_WINDOW_NONE,
                        static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
  }

  std::string state() {
    EXPECT_TRUE(child->writeLine("state"));
    return child->readLine();
  }

  xcb_window_t focus() {
    xcb_connection_t* c = connection.get();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply{
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free};
    return reply ? reply->focus : xcb_window_t{XCB_WINDOW_NONE};
  }

  TempDir home;
  PrivateXServer server{"1440x900x24"};
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection{nullptr, &xcb_disconnect};
  xcb_window_t focused = XCB_WINDOW_NONE;
  std::unique_ptr<ChildProcess> child;
  Spot undo, close;
};

TEST_F(ToastOnX11, TheFirstClickOnUndoOrCloseWorksWhileAnotherWindowHasTheFocus) {
  ASSERT_EQ(state(), "hidden 1 toast 1");
  ASSERT_EQ(focus(), focused);
  click(undo);
  EXPECT_EQ(state(), "hidden 0 toast 0");
  EXPECT_EQ(focus(), focused) << "the toast never takes the focus";

  ASSERT_TRUE(child->writeLine("again"));
  undo = spotIn(child->readLine(), "undo");
  close = spotIn(child->readLine(), "close");
  ASSERT_EQ(state(), "hidden 1 toast 1");
  click(close);
  EXPECT_EQ(state(), "hidden 1 toast 0");
  EXPECT_EQ(focus(), focused);
}

}  // namespace
