#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <xcb/shape.h>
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

struct Point2 {
  int x = 0;
  int y = 0;
};

// The strip in a child on an Xvfb of the test's own, with no window manager; the test moves
// and presses the server's own pointer, as a person's mouse would.
class StripOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    connection.reset(server.connect());
    ASSERT_TRUE(connection) << "Xvfb did not start";
    root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    startDesktop();
    std::filesystem::create_directories(home.path() / "run");
    std::filesystem::permissions(home.path() / "run", std::filesystem::perms::owner_all);
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    child = std::make_unique<ChildProcess>(
        STRIP_ON_X11_PATH, std::vector<std::string>{},
        std::vector<std::string>{
            "PATH=/usr/bin:/bin", "DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb",
            "HOME=" + home.path().string(), "XDG_RUNTIME_DIR=" + (home / "run"),
            "XDG_CONFIG_HOME=" + (home / "config"), "TMPDIR=" + home.path().string(),
            std::string("DBUS_SESSION_BUS_ADDRESS=") + (bus ? bus : "")});
    for (std::string line = child->readLine(); line != "ready"; line = child->readLine()) {
      ASSERT_EQ(line.rfind("cell ", 0), 0u) << line;
      std::istringstream words(line.substr(5));
      Point2 cell;
      words >> cell.x >> cell.y;
      cells.push_back(cell);
    }
    ASSERT_EQ(cells.size(), 3u);
  }
  void TearDown() override { child.reset(); }

  // What runs on the desktop before the strip shows.
  virtual void startDesktop() {}

  void input(std::uint8_t type, std::uint8_t detail, Point2 at = {}) {
    xcb_test_fake_input(connection.get(), type, detail, XCB_CURRENT_TIME, root,
                        static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y), 0);
    std::free(xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()),
                                        nullptr));
    // The strip reads the pointer where it is when it handles an event, so each event is
    // handled before the pointer moves on.
    EXPECT_EQ(ask("sync"), "ok");
  }
  void moveTo(Point2 at) { input(XCB_MOTION_NOTIFY, 0, at); }
  // A click the moment the pointer lands, before the strip has handled anything.
  void clickOnArrival(Point2 at) {
    for (const auto& [type, detail] : {std::pair<std::uint8_t, std::uint8_t>{XCB_MOTION_NOTIFY, 0},
                                       {XCB_BUTTON_PRESS, 1},
                                       {XCB_BUTTON_RELEASE, 1}})
      xcb_test_fake_input(connection.get(), type, detail, XCB_CURRENT_TIME, root,
                          static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y), 0);
    std::free(xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()),
                                        nullptr));
    EXPECT_EQ(ask("sync"), "ok");
  }
  std::string ask(const std::string& command) {
    EXPECT_TRUE(child->writeLine(command));
    return child->readLine();
  }

  TempDir home;
  PrivateXServer server{"1440x900x24"};
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection{nullptr, &xcb_disconnect};
  xcb_window_t root = XCB_WINDOW_NONE;
  std::unique_ptr<ChildProcess> child;
  std::vector<Point2> cells;
};

TEST_F(StripOnX11, ADragCarriesTheStripAndAClickThenEntersTheFriend) {
  const Point2 a = cells.front();
  moveTo(a);
  ASSERT_EQ(ask("hover"), "ok") << "the friend under the pointer takes the mouse";
  input(XCB_BUTTON_PRESS, 1);
  for (int step = 1; step <= 10; ++step) moveTo({a.x + 5 * step, a.y});
  input(XCB_BUTTON_RELEASE, 1);
  EXPECT_EQ(ask("state"), "offset 50 0 stored 50 entered 0 sounds 2") << "picked up and dropped";

  const Point2 moved{a.x + 50, a.y};
  moveTo({moved.x, moved.y - 1});
  moveTo(moved);
  ASSERT_EQ(ask("hover"), "ok");
  input(XCB_BUTTON_PRESS, 1);
  input(XCB_BUTTON_RELEASE, 1);
  EXPECT_EQ(ask("state"), "offset 50 0 stored 50 entered 1 sounds 2");
}

TEST_F(StripOnX11, AClickTheMomentThePointerArrivesEntersTheFriend) {
  moveTo({10, 10});
  clickOnArrival(cells.at(1));
  EXPECT_EQ(ask("state"), "offset 0 0 stored none entered 1 sounds 0");
}

// The strip over a window of a light colour across the bottom of the screen, as a desktop's
// would lie under it; with a compositor's selection owned by the test when it says so.
class StripOverAWindow : public StripOnX11 {
 protected:
  static constexpr std::uint32_t below = 0xE4DCC8;

  void startDesktop() override {
    ScreenPixels::plainWindow(connection.get(), root, QRect(0, 500, 1440, 400), below);
    if (!composited) return;
    const xcb_window_t owner =
        ScreenPixels::plainWindow(connection.get(), root, QRect(0, 0, 1, 1), 0);
    const std::string name = "_NET_WM_CM_S0";
    const auto reply = xcb_intern_atom_reply(
        connection.get(),
        xcb_intern_atom(connection.get(), 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr);
    ASSERT_NE(reply, nullptr);
    xcb_set_selection_owner(connection.get(), owner, reply->atom, XCB_CURRENT_TIME);
    std::free(reply);
    std::free(xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()),
                                        nullptr));
  }

  // The strip's cells with room for their badges, tags and bubbles.
  QRect stripArea() const {
    QRect area;
    for (const Point2& cell : cells) area |= QRect(cell.x - 60, cell.y - 110, 120, 170);
    return area;
  }

  // What the screen shows there once the strip has painted.
  QImage stripShot() {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ask("sync"), "ok");
    return ScreenPixels::shot(connection.get(), root, stripArea());
  }

  xcb_window_t panel() {
    const std::string answer = ask("window");
    EXPECT_EQ(answer.rfind("window ", 0), 0u) << answer;
    return answer.rfind("window ", 0) == 0 ? static_cast<xcb_window_t>(std::stoul(answer.substr(7)))
                                           : xcb_window_t{XCB_WINDOW_NONE};
  }

  bool boundingShaped(xcb_window_t window) {
    const auto reply = xcb_shape_query_extents_reply(
        connection.get(), xcb_shape_query_extents(connection.get(), window), nullptr);
    const bool shaped = reply && reply->bounding_shaped;
    std::free(reply);
    return shaped;
  }

  bool composited = false;
};

class StripUnderACompositor : public StripOverAWindow {
 protected:
  void SetUp() override {
    composited = true;
    StripOverAWindow::SetUp();
  }
};

bool isWhite(QRgb pixel) {
  return qRed(pixel) >= 0xF0 && qGreen(pixel) >= 0xF0 && qBlue(pixel) >= 0xF0;
}

TEST_F(StripOverAWindow, WithoutACompositorTheRingOutsideEachStickerShowsTheWindowBelow) {
  const QImage shot = stripShot();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(keepWidgetPicture(shot, "strip-x11-without-compositor"));
  EXPECT_TRUE(boundingShaped(panel()));
  EXPECT_EQ(ScreenPixels::darkerThanInk(shot), 0) << "nothing blends with black";
  const QPoint origin = stripArea().topLeft();
  for (const Point2& cell : cells) {
    // From the character's middle out along its row: its body and ink, the white band, then the
    // window below.
    for (const int step : {-1, 1}) {
      int x = cell.x - origin.x();
      const int y = cell.y - origin.y();
      while (x > 0 && x < shot.width() - 4 && (shot.pixel(x, y) & 0xffffff) != below) x += step;
      ASSERT_EQ(shot.pixel(x, y) & 0xffffff, below) << "no window beside cell " << cell.x;
      EXPECT_TRUE(isWhite(shot.pixel(x - step, y)))
          << "the band's last pixel, opaque in its own colour, beside cell " << cell.x << ": "
          << std::hex << shot.pixel(x - step, y);
      for (int ring = 1; ring <= 3; ++ring)
        EXPECT_EQ(shot.pixel(x + ring * step, y) & 0xffffff, below)
            << "the ring " << ring << " beyond the band of cell " << cell.x;
    }
  }
}

TEST_F(StripUnderACompositor, WithACompositorThePanelIsNeverCut) {
  EXPECT_TRUE(keepWidgetPicture(stripShot(), "strip-x11-fake-compositor"));
  EXPECT_FALSE(boundingShaped(panel()));
}

}  // namespace
