/*
 * Checks how the wish for reduced motion is read from the desktop portal and followed as it
 * changes. A fake portal on the session bus answers two reads, one for the portal's own key and
 * one for GNOME's animation switch, and ReduceMotion combines the answers into one value. Bus
 * traffic is asynchronous, so tests wait for the calls and then settle both connections before
 * they look. The rule for combining the two is also tested by itself, without a bus.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include "BusWait.h"
#include "FakeBusService.h"
#include "ModelFixture.h"
#include "Platform/ReduceMotion.h"
#include "PortalNames.h"
#include "SignalCount.h"

namespace {

const QString appearance = "org.freedesktop.appearance";
const QString gnome = "org.gnome.desktop.interface";

// A portal that knows the settings given, each answered as Read does, and says it has no such
// setting for any other.
void knows(FakeBusService& service, std::map<std::pair<QString, QString>, QVariant> settings) {
  service.reply(portalPath, settingsInterface, "Read",
                [settings = std::move(settings)](const QDBusMessage& call) {
                  const auto found = settings.find(
                      {call.arguments().value(0).toString(), call.arguments().value(1).toString()});
                  if (found == settings.end())
                    return call.createErrorReply("org.freedesktop.portal.Error.NotFound",
                                                 "Requested setting not found");
                  return call.createReply(QVariantList{found->second});
                });
}

class ReduceMotionTest : public ::testing::Test {
 protected:
  // Qt keeps named connections in a registry of its own until they are disconnected by name.
  ~ReduceMotionTest() override { QDBusConnection::disconnectFromBus(bus.name()); }

  // The value once the portal has answered both reads.
  bool readValue(FakeBusService& service) {
    // The object is made anew for each reading and asks by itself on construction; the two calls
    // waited for are its reads.
    ReduceMotion reduce(bus);
    EXPECT_TRUE(waitFor([&] { return service.calls().size() >= 2; }));
    EXPECT_TRUE(settle(service.connection(), bus));
    // A true value may still be on its way on a loaded machine; a false one has nothing to wait
    // for.
    waitFor([&] { return reduce.value(); }, 100);
    return reduce.value();
  }

  // Asking Qt for a name in use returns the existing connection, so the object's address makes the
  // name its own.
  QDBusConnection bus = QDBusConnection::connectToBus(
      QDBusConnection::SessionBus, "motion-" + QString::number(reinterpret_cast<quintptr>(this)));
};

TEST_F(ReduceMotionTest, ThePortalsOwnKeyComesFirstAndGnomesAfterIt) {
  struct Case {
    std::string name;
    std::map<std::pair<QString, QString>, QVariant> settings;
    bool reduce;
  };
  // The value is normally wrapped twice, as the portal's Read returns a variant inside a variant,
  // but one layer must do as well. A value of the wrong type counts as absent: the text "1" lets
  // GNOME's key decide, and a number for the animations leaves nothing to go by, which gives
  // false.
  const std::vector<Case> cases{
      {"reduced-motion 1", {{{appearance, "reduced-motion"}, wrapped(wrapped(uint(1)))}}, true},
      {"reduced-motion 0", {{{appearance, "reduced-motion"}, wrapped(wrapped(uint(0)))}}, false},
      {"reduced-motion in one variant", {{{appearance, "reduced-motion"}, wrapped(uint(1))}}, true},
      {"reduced-motion 0 wins over animations off",
       {{{appearance, "reduced-motion"}, wrapped(wrapped(uint(0)))},
        {{gnome, "enable-animations"}, wrapped(wrapped(false))}},
       false},
      {"no reduced-motion: animations off",
       {{{gnome, "enable-animations"}, wrapped(wrapped(false))}},
       true},
      {"no reduced-motion: animations on",
       {{{gnome, "enable-animations"}, wrapped(wrapped(true))}},
       false},
      {"reduced-motion of the wrong type falls back",
       {{{appearance, "reduced-motion"}, wrapped(wrapped(QString("1")))},
        {{gnome, "enable-animations"}, wrapped(wrapped(false))}},
       true},
      {"animations of the wrong type count as none",
       {{{gnome, "enable-animations"}, wrapped(wrapped(uint(0)))}},
       false},
      {"neither", {}, false},
  };
  for (const Case& c : cases) {
    // A new service for each case starts with an empty list of calls.
    FakeBusService service(portal);
    knows(service, c.settings);
    EXPECT_EQ(readValue(service), c.reduce) << c.name;
    std::vector<QVariantList> asked;
    for (const QDBusMessage& call : service.calls()) {
      EXPECT_EQ(call.member(), "Read") << c.name;
      asked.push_back(call.arguments());
    }
    // Both keys are asked for in this order in each case, even when the first alone decides.
    EXPECT_EQ(asked, (std::vector<QVariantList>{{appearance, "reduced-motion"},
                                                {gnome, "enable-animations"}}))
        << c.name;
  }
}

TEST_F(ReduceMotionTest, IsFalseWithoutAPortalOrABus) {
  // Nobody owns the portal's name on the private bus.
  ReduceMotion absent(bus);
  SignalCount changes(&absent, &ReduceMotion::changed);
  // The condition never holds, so this simply lets 200 ms pass.
  waitFor([] { return false; }, 200);
  EXPECT_FALSE(absent.value());
  EXPECT_EQ(changes.count(), 0);
  // No bus at all gives false from the start.
  EXPECT_FALSE(ReduceMotion(std::nullopt).value());
}

TEST_F(ReduceMotionTest, FollowsAnnouncedChangesOnce) {
  FakeBusService service(portal);
  knows(service, {{{gnome, "enable-animations"}, wrapped(wrapped(true))}});
  ReduceMotion reduce(bus);
  // The answers to the first reads have to be in before anything is announced, or they could
  // arrive later and blur the record of changes.
  ASSERT_TRUE(waitFor([&] { return service.calls().size() >= 2; }));
  ASSERT_TRUE(settle(service.connection(), bus));
  std::vector<bool> heard;
  QObject::connect(&reduce, &ReduceMotion::changed,
                   [&heard](bool value) { heard.push_back(value); });

  const auto announce = [&](const QString& space, const QString& key, const QVariant& value) {
    // The signal carries its value in one variant, not in two as the answer to Read does.
    service.emitSignal(portalPath, settingsInterface, "SettingChanged",
                       {space, key, wrapped(value)});
    ASSERT_TRUE(settle(service.connection(), bus));
  };
  announce(gnome, "enable-animations", false);
  EXPECT_TRUE(reduce.value());
  // Repeating a value, or announcing some other key, must not be reported, so the list still holds
  // one entry.
  announce(gnome, "enable-animations", false);
  announce(appearance, "color-scheme", uint(1));
  announce(gnome, "gtk-theme", QString("Adwaita"));
  EXPECT_EQ(heard, std::vector<bool>{true});
  // The portal's own key, once heard, decides over GNOME's.
  announce(appearance, "reduced-motion", uint(0));
  announce(gnome, "enable-animations", false);
  EXPECT_FALSE(reduce.value());
  announce(appearance, "reduced-motion", uint(1));
  // The 0 made the value false, the animations being off changed nothing against it, and the 1
  // made it true again.
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

// The first argument is the portal's key and the second whether animations are enabled, so false
// there asks for less motion. A 0 wins over disabled animations, and a 2 is not taken as a yes.
TEST(ReduceMotionRule, OrderOfTheSources) {
  EXPECT_TRUE(ReduceMotion::reduces(1u, std::nullopt));
  EXPECT_FALSE(ReduceMotion::reduces(0u, false));
  EXPECT_FALSE(ReduceMotion::reduces(2u, std::nullopt));
  EXPECT_TRUE(ReduceMotion::reduces(std::nullopt, false));
  EXPECT_FALSE(ReduceMotion::reduces(std::nullopt, true));
  EXPECT_FALSE(ReduceMotion::reduces(std::nullopt, std::nullopt));
}

TEST(ReduceMotionModel, AModelWithoutBusesAsksNothing) {
  FakeBusService service(portal);
  // The portal would answer yes, so a model that did ask would show it both in the calls and in
  // the value.
  knows(service, {{{appearance, "reduced-motion"}, wrapped(wrapped(uint(1)))}});
  ModelFixture fixture;
  const AppModel& model = fixture.model();
  waitFor([] { return false; }, 200);
  // Runs what is still queued, so that a read waiting there would be noticed too.
  fixture.executor.drain();
  EXPECT_TRUE(service.calls().empty());
  EXPECT_FALSE(model.reduceMotion().value());
}

}  // namespace
