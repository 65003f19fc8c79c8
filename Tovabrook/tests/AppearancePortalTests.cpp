/*
 * Runs AppearancePortal against a fake portal service on the session bus and checks how it reads
 * and follows the desktop's color scheme. Calls and signals cross the bus asynchronously, so each
 * test waits for the call, or settles both connections, before it looks at the result.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusVariant>

#include "BusWait.h"
#include "FakeBusService.h"
#include "Platform/AppearancePortal.h"
#include "PortalNames.h"
#include "SignalCount.h"

namespace {

class AppearancePortalTest : public ::testing::Test {
 protected:
  // Qt keeps named connections until they are disconnected by name, so each fixture releases its
  // own.
  ~AppearancePortalTest() override { QDBusConnection::disconnectFromBus(bus.name()); }

  // The scheme once the portal's answer to the first read has been handled.
  std::optional<std::uint32_t> readScheme(FakeBusService& service) {
    AppearancePortal appearance(bus);
    // The call has to reach the service before settling makes sense; settling then lets the answer
    // come back and be handled.
    EXPECT_TRUE(waitFor([&] { return !service.calls().empty(); }));
    EXPECT_TRUE(settle(service.connection(), bus));
    return appearance.colorScheme();
  }

  // The fixture's address is part of the name, which keeps connections of fixtures alive at the
  // same time apart.
  QDBusConnection bus = QDBusConnection::connectToBus(
      QDBusConnection::SessionBus, "portal-" + QString::number(reinterpret_cast<quintptr>(this)));
};

TEST_F(AppearancePortalTest, ReadsTheSchemeInOneOrTwoVariantsAndNothingElse) {
  struct Case {
    std::string name;
    QVariant reply;
    std::optional<std::uint32_t> scheme;
  };
  // Only an unsigned number counts, in one variant or two. A signed 2 is as unknown as a text,
  // whereas 0 is a real value and not the same as no answer.
  const std::vector<Case> cases{
      {"variant in a variant", wrapped(wrapped(uint(2))), 2},
      {"one variant", wrapped(uint(1)), 1},
      {"no preference", wrapped(wrapped(uint(0))), 0},
      {"a text", wrapped(wrapped(QString("dark"))), std::nullopt},
      {"a signed number", wrapped(wrapped(int(2))), std::nullopt},
  };
  for (const Case& c : cases) {
    FakeBusService service(portal);
    service.answer(portalPath, settingsInterface, "Read", {c.reply});
    EXPECT_EQ(readScheme(service), c.scheme) << c.name;
    const QDBusMessage read = service.calls().front();
    EXPECT_EQ(read.member(), "Read");
    EXPECT_EQ(read.arguments(), (QVariantList{"org.freedesktop.appearance", "color-scheme"}));
  }
}

TEST_F(AppearancePortalTest, IsUnknownWithoutABusOrAPortal) {
  EXPECT_EQ(AppearancePortal(std::nullopt).colorScheme(), std::nullopt);
  // The service is present but has no answer set for Read, so the scheme stays unknown.
  FakeBusService silent(portal);
  EXPECT_EQ(readScheme(silent), std::nullopt);
}

TEST_F(AppearancePortalTest, FollowsAnnouncedChangesOfItsKeyOnly) {
  FakeBusService service(portal);
  service.answer(portalPath, settingsInterface, "Read", {wrapped(wrapped(uint(1)))});
  AppearancePortal appearance(bus);
  // The first read is awaited before counting starts, so the change from unknown to 1 is not
  // counted.
  ASSERT_TRUE(waitFor([&] { return appearance.colorScheme() == 1u; }));
  SignalCount changes(&appearance, &AppearancePortal::colorSchemeChanged);

  const auto announce = [&](const QString& space, const QString& key, uint value) {
    service.emitSignal(portalPath, settingsInterface, "SettingChanged",
                       {space, key, wrapped(value)});
    ASSERT_TRUE(settle(service.connection(), bus));
  };
  announce("org.freedesktop.appearance", "color-scheme", 2);
  EXPECT_EQ(appearance.colorScheme(), 2u);
  // Repeating 2 is no change, and the next two differ in key or in namespace, so one signal
  // remains.
  announce("org.freedesktop.appearance", "color-scheme", 2);
  announce("org.freedesktop.appearance", "contrast", 1);
  announce("org.gnome.desktop.interface", "color-scheme", 1);
  EXPECT_EQ(appearance.colorScheme(), 2u);
  EXPECT_EQ(changes.count(), 1);
}

}  // namespace
