/*
 * Checks where the tray panel opens: the anchor is picked first, from the icon's rectangle or else
 * the cursor, and the origin is then worked out from that anchor, the panel's size and the
 * available area.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Tray/PanelPlacement.h"

namespace {

struct Case {
  std::string name;
  QRect icon;
  QPoint cursor;
  QRect available;
  QPoint origin;
};

TEST(PanelPlacement, OpensCentredUnderTheAnchorAndStaysInTheAvailableArea) {
  const QSize panel(300, 200);
  // For the first case the icon's whole-number centre is 1011, and a 300 wide panel centred there
  // starts at 1011 - 149 = 862; its y of 24 is raised to the area's top, 28. At the bottom right
  // the limits are 1920 - 300 = 1620 and 1052 - 200 = 852.
  const std::vector<Case> cases{
      {"top panel", {1000, 0, 24, 24}, {5, 5}, {0, 28, 1920, 1052}, {862, 28}},
      {"under the icon", {1000, 30, 24, 24}, {5, 5}, {0, 0, 1920, 1080}, {862, 54}},
      {"bottom panel, right corner", {1800, 1056, 24, 24}, {5, 5}, {0, 0, 1920, 1052}, {1620, 852}},
      {"left corner", {0, 0, 24, 24}, {5, 5}, {0, 28, 1920, 1052}, {0, 28}},
      {"no icon place: the cursor", {}, {500, 500}, {0, 0, 1920, 1080}, {351, 501}},
      {"second screen", {}, {2500, 10}, {1920, 0, 1280, 1024}, {2351, 11}},
      {"larger than the area", {100, 0, 24, 24}, {5, 5}, {0, 0, 200, 100}, {0, 0}},
  };
  for (const Case& c : cases) {
    const QRect anchor = PanelPlacement::anchor(c.icon, c.cursor);
    EXPECT_EQ(PanelPlacement::origin(panel, anchor, c.available), c.origin) << c.name;
  }
}

TEST(PanelPlacement, AnInvalidIconPlaceFallsBackToTheCursor) {
  EXPECT_EQ(PanelPlacement::anchor({10, 10, 24, 24}, {3, 4}), QRect(10, 10, 24, 24));
  EXPECT_EQ(PanelPlacement::anchor({}, {3, 4}), QRect(3, 4, 1, 1));
  // A rectangle with a position but no size is as good as none.
  EXPECT_EQ(PanelPlacement::anchor({10, 10, 0, 0}, {3, 4}), QRect(3, 4, 1, 1));
}

}  // namespace
