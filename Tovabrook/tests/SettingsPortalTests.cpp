/*
 * Checks that a portal reader given no bus still calls back with an empty value, and does so only
 * after read() has returned.
 */
#include <optional>

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include "BusWait.h"
#include "Platform/SettingsPortal.h"

namespace {

class SettingsPortalTest : public ::testing::Test {
 protected:
  ~SettingsPortalTest() override { QDBusConnection::disconnectFromBus(bus.name()); }
  QDBusConnection bus = QDBusConnection::connectToBus(
      QDBusConnection::SessionBus, "settings-" + QString::number(reinterpret_cast<quintptr>(this)));
};

TEST_F(SettingsPortalTest, WithoutABusEveryReadIsAnsweredWithNothingLater) {
  SettingsPortal settings(std::nullopt);
  // The outer optional tells whether the callback ran and the inner one what it was given, so an
  // answer of nothing differs from no answer yet.
  std::optional<std::optional<QVariant>> answer;
  settings.read("org.freedesktop.appearance", "color-scheme",
                [&answer](const std::optional<QVariant>& value) { answer = value; });
  EXPECT_FALSE(answer);
  ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, std::nullopt);
}

}  // namespace
