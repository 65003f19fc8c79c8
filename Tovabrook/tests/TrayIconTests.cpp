/*
 * Tests the tray icon by what can be seen of it: pixels of its icon, its tooltip and whether its
 * panel is visible. Input comes from noteFriends, from a fake portal service on the session bus,
 * or from activate with a click reason. An icon made without a bus has no portal to ask and keeps
 * a white dome.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusVariant>
#include <QImage>
#include <QMenu>

#include "BusWait.h"
#include "FakeBusService.h"
#include "L10n/L10n.h"
#include "PortalNames.h"
#include "Tray/MenuBar/MenuBarIcon.h"
#include "Tray/TrayIcon.h"

namespace {

Friend in(CorvelState state) { return Friend{.id = "x", .state = std::move(state)}; }
// Needing attention raises the dot and trouble does not, so failing serves as the calm friend
// below.
const Friend asking = in(CorvelState::needsAttention(AttentionKind::approval, "Bash"));
const Friend failing = in(CorvelState::trouble("exit 1"));

// The device pixel ratio is fixed at 1.0, so the picture is measured in the same 22-pixel grid
// whatever the screen's scaling, and the points read below keep their meaning.
QImage drawn(const TrayIcon& tray) {
  return tray.systemIcon().icon().pixmap(QSize(22, 22), 1.0).toImage();
}

// The dome's colour and whether the dot is there, in a 22-pixel slot.
QColor domeColour(const TrayIcon& tray) { return drawn(tray).pixelColor(9, 9); }
// Only the alpha counts, not the colour: above 250 of 255 the point is taken as covered by the
// dot.
bool showsDot(const TrayIcon& tray) { return qAlpha(drawn(tray).pixel(17, 5)) > 250; }

std::unique_ptr<QWidget> testContent() {
  auto content = std::make_unique<QWidget>();
  content->setFixedSize(100, 50);
  return content;
}

TEST(TrayIcon, ShowsTheDotAndSaysSoOnlyWhileAFriendNeedsAttention) {
  TrayIcon tray({failing}, std::nullopt);
  EXPECT_FALSE(tray.attention());
  EXPECT_FALSE(showsDot(tray));
  EXPECT_EQ(tray.systemIcon().toolTip().toStdString(), L10n::tr("토바브룩"));

  // A rebuilt QIcon has a new cache key, so an equal key shows that a change of friends without a
  // change of attention left the icon alone.
  const qint64 calm = tray.systemIcon().icon().cacheKey();
  tray.noteFriends({failing, in(CorvelState::working())});
  EXPECT_EQ(tray.systemIcon().icon().cacheKey(), calm) << "not rebuilt without a flip";

  tray.noteFriends({failing, asking});
  EXPECT_TRUE(tray.attention());
  EXPECT_TRUE(showsDot(tray));
  EXPECT_EQ(tray.systemIcon().toolTip().toStdString(), L10n::tr("토바브룩, 확인이 필요해요"));

  tray.noteFriends({failing});
  EXPECT_FALSE(showsDot(tray));
}

TEST(TrayIcon, StartsFromTheFriendsItIsGiven) {
  TrayIcon tray({asking}, std::nullopt);
  EXPECT_TRUE(tray.attention());
  EXPECT_TRUE(showsDot(tray));
}

TEST(TrayIcon, IsWhiteWithoutAPortalAndFollowsThePortalsColourScheme) {
  FakeBusService settings(portal);
  // The reply is a variant inside a variant. In the portal's colour-scheme values 2 prefers light
  // and 1 prefers dark, so the dome is dark at first and turns white with the later signal.
  settings.answer(portalPath, settingsInterface, "Read",
                  {QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(uint(2)))))});
  QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "tray-portal");
  {
    // The inner scope destroys both icons before their bus connection is closed below.
    TrayIcon unknown({}, std::nullopt);
    EXPECT_EQ(domeColour(unknown), QColor(Qt::white));

    TrayIcon tray({}, bus);
    ASSERT_TRUE(waitFor([&] { return domeColour(tray) == QColor(0x3D, 0x2B, 0x33); }));

    settings.emitSignal(portalPath, settingsInterface, "SettingChanged",
                        {QString("org.freedesktop.appearance"), QString("color-scheme"),
                         QVariant::fromValue(QDBusVariant(uint(1)))});
    ASSERT_TRUE(waitFor([&] { return domeColour(tray) == QColor(Qt::white); }));

    settings.emitSignal(portalPath, settingsInterface, "SettingChanged",
                        {QString("org.freedesktop.appearance"), QString("accent-color"),
                         QVariant::fromValue(QDBusVariant(uint(2)))});
    // An unchanged colour gives no condition to wait for, so both ends of the bus are settled
    // first; otherwise the check could pass before the signal had arrived.
    ASSERT_TRUE(settle(settings.connection(), bus));
    EXPECT_EQ(domeColour(tray), QColor(Qt::white)) << "another key changes nothing";
  }
  QDBusConnection::disconnectFromBus(bus.name());
}

TEST(TrayIcon, ALeftClickTogglesThePanelOnceItHasContent) {
  TrayIcon tray({}, std::nullopt);
  tray.activate(QSystemTrayIcon::Trigger);
  EXPECT_FALSE(tray.panel().isVisible());

  tray.setPanelContent(testContent);
  tray.activate(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(tray.panel().isVisible());
  tray.activate(QSystemTrayIcon::Trigger);
  EXPECT_FALSE(tray.panel().isVisible());

  tray.activate(QSystemTrayIcon::DoubleClick);
  tray.activate(QSystemTrayIcon::MiddleClick);
  EXPECT_FALSE(tray.panel().isVisible());
}

TEST(TrayIcon, ARightClickTogglesThePanelUntilAContextMenuIsSet) {
  TrayIcon tray({}, std::nullopt);
  tray.setPanelContent(testContent);
  tray.activate(QSystemTrayIcon::Context);
  EXPECT_TRUE(tray.panel().isVisible());
  tray.activate(QSystemTrayIcon::Context);
  EXPECT_FALSE(tray.panel().isVisible());

  auto menu = std::make_unique<QMenu>();
  // The raw pointer is kept for the comparison, since ownership moves to the tray with the call.
  // From then on a Context activation no longer toggles the panel.
  QMenu* given = menu.get();
  tray.setContextMenu(std::move(menu));
  EXPECT_EQ(tray.systemIcon().contextMenu(), given);
  tray.activate(QSystemTrayIcon::Context);
  EXPECT_FALSE(tray.panel().isVisible());
}

}  // namespace
