/*
 * Drives a toast that runs in a child process on a private X server and judges it from outside: by
 * the server's input focus, by the pixels on the root window and by what the child answers. SetUp
 * lays out the scene first and starts the child last, so the toast comes up over a backdrop and
 * beside a window that already has the focus. The child talks in lines: it prints the undo and
 * close points at start and again after "again", and gives one line for each "state". Those lines
 * have to be read in that order, or a leftover one would be taken for the next answer.
 */
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QImage>
#include <QRect>

#include "ChildProcess.h"
#include "PrivateXServer.h"
#include "ScreenPixels.h"
#include "TempDir.h"
#include "WidgetPictures.h"

namespace {

struct Spot {
  int x = 0, y = 0;
};

// "undo 570 206" → the point.
Spot spotIn(const std::string& line, const std::string& name) {
  // Numbers that are missing from the line leave their coordinates at 0; the expectation compares
  // only the word.
  std::istringstream words(line);
  std::string word;
  Spot spot;
  words >> word >> spot.x >> spot.y;
  EXPECT_EQ(word, name) << line;
  return spot;
}

// The toast in a child on an Xvfb of the test's own, with no window manager and no compositor,
// over a window of a light colour, while a window of the test's own holds the input focus; the
// test clicks the toast's buttons with the server's test extension, as a person would.
class ToastOnX11 : public ::testing::Test {
 protected:
  // Held as 0xRRGGBB without alpha, so a pixel is masked with 0xffffff before it is compared with
  // this.
  static constexpr std::uint32_t below = 0xE4DCC8;

  void SetUp() override {
    connection.reset(server.connect());
    // A fatal failure here ends SetUp and keeps the test body from running, so nothing goes on
    // with a null connection.
    ASSERT_TRUE(connection) << "Xvfb did not start";
    xcb_connection_t* c = connection.get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    root = screen->root;
    ScreenPixels::plainWindow(c, root, QRect(0, 0, 1440, 900), below);
    focused = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, focused, screen->root, 0, 0, 400, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // The window is mapped before it is given the focus, because X refuses the focus to a window
    // that is not viewable.
    xcb_map_window(c, focused);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, focused, XCB_CURRENT_TIME);
    // xcb buffers requests; the flush sends the scene to the server before the child is started.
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
    // Detail 0 makes the motion absolute. The press and release carry no position of their own and
    // act where the pointer was just put.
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
    // The reply is malloc memory that the caller frees. A null reply becomes XCB_WINDOW_NONE,
    // which cannot equal the focused window.
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply{
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free};
    return reply ? reply->focus : xcb_window_t{XCB_WINDOW_NONE};
  }

  // Members are destroyed from the last up: the child first, then the connection, then the server
  // they use, and the folder at the end.
  TempDir home;
  PrivateXServer server{"1440x900x24"};
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection{nullptr, &xcb_disconnect};
  xcb_window_t root = XCB_WINDOW_NONE;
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

  // Both points are read before the next state(), which would otherwise get one of them. This
  // round ends with hidden still 1, since close removes the toast without undoing.
  ASSERT_TRUE(child->writeLine("again"));
  undo = spotIn(child->readLine(), "undo");
  close = spotIn(child->readLine(), "close");
  ASSERT_EQ(state(), "hidden 1 toast 1");
  click(close);
  EXPECT_EQ(state(), "hidden 1 toast 0");
  EXPECT_EQ(focus(), focused);
}

TEST_F(ToastOnX11, WithoutACompositorItsEdgeIsDrawnOpaqueOverTheWindowBelow) {
  // The toast's row, from left of its text to beyond its close button.
  const QRect area(close.x - 720, close.y - 50, 780, 100);
  const QImage shot = ScreenPixels::shot(connection.get(), root, area);
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(keepWidgetPicture(shot, "toast-x11-without-compositor"));
  EXPECT_EQ(ScreenPixels::darkerThanInk(shot), 0) << "nothing blends with black";
  // Up and down from the close button: the backdrop, its ink edge, then the window below.
  for (const int step : {-1, 1}) {
    // The walk starts at row 50, on the button, and goes no further than row 96 of 100, which
    // leaves rows 97 to 99 for the three rings read downwards.
    int y = close.y - area.y();
    while (y > 0 && y < shot.height() - 4 &&
           (shot.pixel(close.x - area.x(), y) & 0xffffff) != below)
      y += step;
    // The walk can also end at its bounds, so the colour is asserted before the rings are counted
    // from here.
    ASSERT_EQ(shot.pixel(close.x - area.x(), y) & 0xffffff, below);
    for (int ring = 1; ring <= 3; ++ring)
      EXPECT_EQ(shot.pixel(close.x - area.x(), y + ring * step) & 0xffffff, below)
          << "the ring " << ring << " beyond the edge";
  }
}

}  // namespace
