/*
 * Drives an activity gate with D-Bus signals from fake services and checks its flags and how often
 * they change. The fixture's tests start the gate, emit signals and then read it: an expected
 * change is polled for with waitFor, while a check that nothing changed, or changed only once,
 * comes after settle, so that it does not pass merely for being early. The last two tests use no
 * bus and call the gate directly.
 */
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantMap>

#include "Activity/ActivityGate.h"
#include "BusWait.h"
#include "FakeBusService.h"
#include "ManualExecutor.h"
#include "SignalCount.h"

namespace {

const QString properties = "org.freedesktop.DBus.Properties";
const QString login1 = "org.freedesktop.login1";
const QString managerPath = "/org/freedesktop/login1";
const QString manager = "org.freedesktop.login1.Manager";
const QString sessionPath = "/org/freedesktop/login1/session/_32";
const QString session = "org.freedesktop.login1.Session";
const QString freedesktopSaver = "org.freedesktop.ScreenSaver";
const QString gnomeSaver = "org.gnome.ScreenSaver";
const QString hadess = "net.hadess.PowerProfiles";
const QString hadessPath = "/net/hadess/PowerProfiles";
const QString upower = "org.freedesktop.UPower.PowerProfiles";
const QString upowerPath = "/org/freedesktop/UPower/PowerProfiles";

// The signal carries the interface, the changed values and the names of invalidated properties, in
// that order; the last list stays empty here.
QVariantList changedProperty(const QString& interface, const QString& name, const QVariant& value) {
  return {interface, QVariantMap{{name, value}}, QStringList{}};
}

// The standard Get call returns its value inside a D-Bus variant, so a bare string would have the
// wrong signature.
QVariantList profileReply(const QString& profile) {
  return {QVariant::fromValue(QDBusVariant(profile))};
}

// The gate on the tests' private bus, which stands in for both the system and the session bus,
// with logind answering for this process's session.
class ActivityGateBus : public ::testing::Test {
 protected:
  // Prepared before any gate exists, because the gate asks logind for its session. The path is
  // wrapped as an object path, which D-Bus keeps distinct from a string.
  ActivityGateBus() {
    logind.answer(managerPath, manager, "GetSession",
                  {QVariant::fromValue(QDBusObjectPath(sessionPath))});
  }
  // The gate goes first, while the connection it was given is still open.
  ~ActivityGateBus() override {
    gate.reset();
    QDBusConnection::disconnectFromBus(bus.name());
  }

  // Both bus slots get the same connection, and the clock stands at 0. Each call replaces the
  // gate, so a reference from an earlier call is no longer valid.
  ActivityGate& startedGate() {
    gate = std::make_unique<ActivityGate>(
        executor, [] { return Instant(0); }, ActivityGate::Buses{bus, bus});
    gate->start();
    return *gate;
  }

  FakeBusService logind{login1};
  FakeBusService freedesktop{freedesktopSaver};
  FakeBusService gnome{gnomeSaver};
  // Built without a service name, unlike its siblings, so its signals come from a connection that
  // owns none of theirs.
  FakeBusService impostor;
  // Qt returns the existing connection when a name is used again, so the fixture's address keeps
  // this one apart from others.
  QDBusConnection bus = QDBusConnection::connectToBus(
      QDBusConnection::SessionBus, "gate-" + QString::number(reinterpret_cast<quintptr>(this)));
  ManualExecutor executor;
  std::unique_ptr<ActivityGate> gate;
};

// Checks the ground the other tests stand on: a fake without its name would make them fail for
// reasons outside the gate.
TEST_F(ActivityGateBus, TheFakesOwnTheirNamesOnAPrivateBus) {
  ASSERT_TRUE(bus.isConnected());
  EXPECT_TRUE(logind.ownsItsName());
  EXPECT_TRUE(freedesktop.ownsItsName());
  EXPECT_TRUE(gnome.ownsItsName());
}

TEST_F(ActivityGateBus, StartingTwiceSubscribesOnceToEverySource) {
  ActivityGate& g = startedGate();
  const auto first = g.subscriptions();
  g.start();
  EXPECT_EQ(g.subscriptions(), first);
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first[0].service, login1);
  EXPECT_EQ(first[0].path, sessionPath);
  EXPECT_EQ(first[1].service, freedesktopSaver);
  EXPECT_EQ(first[2].service, gnomeSaver);
  EXPECT_EQ(first[3].name, "PrepareForSleep");
  EXPECT_EQ(first[4].service, hadess);
  EXPECT_EQ(first[5].service, upower);
  // Qt takes an empty service name to mean any sender, so each subscription has to name its
  // service.
  for (const auto& subscription : first) EXPECT_FALSE(subscription.service.isEmpty());
}

TEST_F(ActivityGateBus, WithoutASessionFromLogindTheOtherSourcesStillCount) {
  // Replaces the fixture's answer with an empty one. Without a session path the session's own
  // subscription drops out, leaving five of the six.
  logind.answer(managerPath, manager, "GetSession", {});
  ActivityGate& g = startedGate();
  EXPECT_EQ(g.subscriptions().size(), 5u);
  gnome.emitSignal("/org/gnome/ScreenSaver", gnomeSaver, "ActiveChanged", {true});
  EXPECT_TRUE(waitFor([&] { return g.screenLocked(); }));
}

TEST_F(ActivityGateBus, TwoLockSignalsLockOnceAndTheUnlockClearsIt) {
  ActivityGate& g = startedGate();
  const SignalCount changes(&g, &ActivityGate::screenLockedChanged);
  freedesktop.emitSignal("/org/freedesktop/ScreenSaver", freedesktopSaver, "ActiveChanged", {true});
  freedesktop.emitSignal("/ScreenSaver", freedesktopSaver, "ActiveChanged", {true});
  // Waiting only for the lock could end after the first signal, before the second had a chance to
  // raise the count.
  ASSERT_TRUE(settle(freedesktop.connection(), bus));
  EXPECT_TRUE(g.screenLocked());
  EXPECT_EQ(changes.count(), 1);

  freedesktop.emitSignal("/org/freedesktop/ScreenSaver", freedesktopSaver, "ActiveChanged",
                         {false});
  // A false on one path clears what both paths had set, so the two paths count as one source.
  EXPECT_TRUE(waitFor([&] { return !g.screenLocked(); }));
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(ActivityGateBus, TheScreenStaysLockedWhileAnySourceSaysSo) {
  ActivityGate& g = startedGate();
  logind.emitSignal(sessionPath, properties, "PropertiesChanged",
                    changedProperty(session, "LockedHint", true));
  ASSERT_TRUE(waitFor([&] { return g.screenLocked(); }));
  gnome.emitSignal("/org/gnome/ScreenSaver", gnomeSaver, "ActiveChanged", {true});
  // The screen is already locked, so this signal changes nothing that could be waited for; it has
  // to arrive before logind's hint is withdrawn, or the lock would drop in between.
  ASSERT_TRUE(settle(gnome.connection(), bus));
  logind.emitSignal(sessionPath, properties, "PropertiesChanged",
                    changedProperty(session, "LockedHint", false));
  ASSERT_TRUE(settle(logind.connection(), bus));
  EXPECT_TRUE(g.screenLocked());
  gnome.emitSignal("/org/gnome/ScreenSaver", gnomeSaver, "ActiveChanged", {false});
  EXPECT_TRUE(waitFor([&] { return !g.screenLocked(); }));

  // Another interface's properties on the session object say nothing about the lock.
  logind.emitSignal(sessionPath, properties, "PropertiesChanged",
                    changedProperty("org.example.Other", "LockedHint", true));
  ASSERT_TRUE(settle(logind.connection(), bus));
  EXPECT_FALSE(g.screenLocked());
}

TEST_F(ActivityGateBus, SuspendPutsTheScreensToSleepAndResumeWakesThem) {
  ActivityGate& g = startedGate();
  const SignalCount paused(&g, &ActivityGate::overlayPausedChanged);
  logind.emitSignal(managerPath, manager, "PrepareForSleep", {true});
  ASSERT_TRUE(waitFor([&] { return g.screensAsleep(); }));
  EXPECT_TRUE(g.overlayPaused());
  logind.emitSignal(managerPath, manager, "PrepareForSleep", {false});
  EXPECT_TRUE(waitFor([&] { return !g.screensAsleep(); }));
  // One change for the pause and one for its end.
  EXPECT_EQ(paused.count(), 2);
}

// Any connection may send a signal with these names on these paths; only the owners count.
TEST_F(ActivityGateBus, SignalsFromAnyOtherConnectionChangeNothing) {
  // Owns the power service's name, so that the same signal sent from here at the end takes effect.
  // That shows the earlier silence was due to the sender and not to a wrong path or payload.
  FakeBusService power(hadess);
  ActivityGate& g = startedGate();
  const SignalCount changes(&g, &ActivityGate::screenLockedChanged);
  impostor.emitSignal("/org/freedesktop/ScreenSaver", freedesktopSaver, "ActiveChanged", {true});
  impostor.emitSignal("/org/gnome/ScreenSaver", gnomeSaver, "ActiveChanged", {true});
  impostor.emitSignal(sessionPath, properties, "PropertiesChanged",
                      changedProperty(session, "LockedHint", true));
  impostor.emitSignal(managerPath, manager, "PrepareForSleep", {true});
  impostor.emitSignal(hadessPath, properties, "PropertiesChanged",
                      changedProperty(hadess, "ActiveProfile", "power-saver"));
  ASSERT_TRUE(settle(impostor.connection(), bus));
  EXPECT_FALSE(g.screenLocked());
  EXPECT_FALSE(g.screensAsleep());
  EXPECT_FALSE(g.lowPowerMode());
  EXPECT_EQ(changes.count(), 0);

  power.emitSignal(hadessPath, properties, "PropertiesChanged",
                   changedProperty(hadess, "ActiveProfile", "power-saver"));
  EXPECT_TRUE(waitFor([&] { return g.lowPowerMode(); }));
}

// Each case starts from the profile in the Get reply and then switches to the opposite one. With
// "balanced" the gate starts at false, "power-saver" turns it to true, and the count is 1.
TEST_F(ActivityGateBus, ThePowerProfileIsReadOnceAtConstructionAndFollowedAfterStart) {
  struct Case {
    QString service;
    QString path;
    QString profile;
    bool lowPower;
  };
  for (const auto& [service, path, profile, lowPower] :
       {Case{hadess, hadessPath, "power-saver", true}, Case{hadess, hadessPath, "balanced", false},
        Case{upower, upowerPath, "power-saver", true}}) {
    FakeBusService power(service);
    // Has to be in place before the gate is built, since the first profile is read at
    // construction.
    power.answer(path, properties, "Get", profileReply(profile));
    ActivityGate& g = startedGate();
    EXPECT_EQ(g.lowPowerMode(), lowPower) << service.toStdString();

    const SignalCount changes(&g, &ActivityGate::lowPowerModeChanged);
    power.emitSignal(
        path, properties, "PropertiesChanged",
        changedProperty(service, "ActiveProfile", lowPower ? "performance" : "power-saver"));
    EXPECT_TRUE(waitFor([&] { return g.lowPowerMode() != lowPower; }));
    // A change of another property on the same interface must leave the mode and the count alone.
    power.emitSignal(path, properties, "PropertiesChanged",
                     changedProperty(service, "PerformanceDegraded", ""));
    ASSERT_TRUE(settle(power.connection(), bus));
    EXPECT_EQ(changes.count(), 1);
  }
}

TEST_F(ActivityGateBus, NoPowerServiceMeansNoLowPowerMode) {
  EXPECT_FALSE(startedGate().lowPowerMode());
}

// With no buses passed in, start has nothing to subscribe to and the flag keeps its default.
TEST(ActivityGateInert, AGateWithoutBusesAsksAndHearsNothing) {
  ManualExecutor executor;
  ActivityGate gate(executor, [] { return Instant(0); });
  gate.start();
  EXPECT_FALSE(gate.lowPowerMode());
  EXPECT_TRUE(gate.subscriptions().empty());
}

TEST(ActivityGateFlags, SettersSignalOnlyOnChangeAndPausedFollowsLockSleepAndCover) {
  ManualExecutor executor;
  ActivityGate gate(executor, [] { return Instant(0); });
  const SignalCount occluded(&gate, &ActivityGate::overlayOccludedChanged);
  const SignalCount paused(&gate, &ActivityGate::overlayPausedChanged);
  const SignalCount lowPower(&gate, &ActivityGate::lowPowerModeChanged);

  gate.setOverlayOccluded(true);
  // The repeated value must not signal, so both counts below stay at 1.
  gate.setOverlayOccluded(true);
  EXPECT_TRUE(gate.overlayPaused());
  EXPECT_FALSE(gate.screenLocked());
  EXPECT_FALSE(gate.screensAsleep());
  EXPECT_EQ(occluded.count(), 1);
  EXPECT_EQ(paused.count(), 1);

  // Locking before uncovering leaves a reason to pause at every moment, so the pause count stays
  // at 1. In the reverse order the pause would end and begin again.
  gate.setScreenLocked(true);
  gate.setOverlayOccluded(false);
  EXPECT_TRUE(gate.overlayPaused());
  EXPECT_EQ(paused.count(), 1);
  gate.setScreenLocked(false);
  EXPECT_FALSE(gate.overlayPaused());
  EXPECT_EQ(paused.count(), 2);

  // Low power has its own signal and is no reason to pause, so the pause count stays at 2.
  gate.setLowPowerMode(true);
  EXPECT_FALSE(gate.overlayPaused());
  EXPECT_EQ(lowPower.count(), 1);
  EXPECT_EQ(paused.count(), 2);
}

}  // namespace
