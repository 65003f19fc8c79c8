/*
 * Gathers lock, sleep, low-power and covered states from D-Bus signals and plain setters, and
 * derives from them whether the overlay pauses. Bus slots lead to the setters, and these to
 * setFlag, which emits on real changes only. The power profile is read at construction, while the
 * signals are subscribed to in start(). Apart from that, noteFriends feeds a tracker, and
 * reevaluate publishes the calm set and keeps at most one delayed check pending.
 */
#include "Activity/ActivityGate.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// The bus is asked only at construction and start, and never long: a service that does not
// answer at once counts as absent.
constexpr int callTimeoutMs = 500;

constexpr const char* propertiesInterface = "org.freedesktop.DBus.Properties";
constexpr const char* propertiesChanged = "PropertiesChanged";

constexpr const char* login1 = "org.freedesktop.login1";
constexpr const char* login1Path = "/org/freedesktop/login1";
constexpr const char* login1Manager = "org.freedesktop.login1.Manager";
constexpr const char* login1Session = "org.freedesktop.login1.Session";

constexpr const char* freedesktopScreenSaver = "org.freedesktop.ScreenSaver";
constexpr const char* gnomeScreenSaver = "org.gnome.ScreenSaver";
constexpr const char* activeChanged = "ActiveChanged";

// Debian 12's power-profiles-daemon, then the name newer ones own as well; each serves its
// properties under an interface of its own name.
struct PowerService {
  const char* name;
  const char* path;
};
constexpr std::array powerServices{
    PowerService{"net.hadess.PowerProfiles", "/net/hadess/PowerProfiles"},
    PowerService{"org.freedesktop.UPower.PowerProfiles", "/org/freedesktop/UPower/PowerProfiles"},
};
constexpr const char* activeProfile = "ActiveProfile";

// Every other profile name, and an invalid value, whose text is empty, reads as not low power.
bool isLowPower(const QVariant& profile) { return profile.toString() == "power-saver"; }

// Blocks the calling thread for up to callTimeoutMs. An error, a timeout and a reply without
// exactly one argument all come back as nullopt.
std::optional<QVariant> singleReply(const QDBusConnection& bus, const QDBusMessage& call) {
  const QDBusMessage reply = bus.call(call, QDBus::Block, callTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
    return std::nullopt;
  return reply.arguments().front();
}

// The active power profile of the first service that answers; false when none does.
bool readLowPower(const QDBusConnection& system) {
  for (const auto& service : powerServices) {
    QDBusMessage get =
        QDBusMessage::createMethodCall(service.name, service.path, propertiesInterface, "Get");
    get << QString(service.name) << QString(activeProfile);
    // Get answers with a D-Bus variant around the property, so the value is unwrapped twice. If
    // neither service replies, the two timeouts add up to about a second.
    if (const auto value = singleReply(system, get))
      return isLowPower(qvariant_cast<QDBusVariant>(*value).variant());
  }
  return false;
}

// The object of the session this process belongs to, as logind names it.
std::optional<QString> ownSessionPath(const QDBusConnection& system) {
  QDBusMessage get =
      QDBusMessage::createMethodCall(login1, login1Path, login1Manager, "GetSession");
  get << QString("auto");
  const auto value = singleReply(system, get);
  // The type is checked first, because qvariant_cast turns a mismatched value into an empty path
  // instead of failing.
  if (!value || !value->canConvert<QDBusObjectPath>()) return std::nullopt;
  return qvariant_cast<QDBusObjectPath>(*value).path();
}

}  // namespace

// buses_ is declared before lowPowerMode_, so it is already in place when the profile is read. No
// observer can be connected yet, so the starting value is set without a signal.
ActivityGate::ActivityGate(Executor& executor, Clock clock, std::optional<Buses> buses,
                           QObject* parent)
    : QObject(parent),
      executor_(executor),
      clock_(std::move(clock)),
      buses_(std::move(buses)),
      lowPowerMode_(buses_ && readLowPower(buses_->system)) {}

ActivityGate::~ActivityGate() {
  // The pending check captures this, so it must not outlive the gate.
  if (quietCheck_) quietCheck_->cancel();
}

// The pause is compared before and after the write because several flags feed it: if the screen is
// already locked, setting the sleep flag emits screensAsleepChanged but not overlayPausedChanged.
// The flag is stored before either signal, so observers read the new value.
void ActivityGate::setFlag(bool& flag, bool value, void (ActivityGate::*changed)(bool)) {
  if (flag == value) return;
  const bool wasPaused = overlayPaused();
  flag = value;
  emit(this->*changed)(value);
  if (overlayPaused() != wasPaused) emit overlayPausedChanged(overlayPaused());
}

void ActivityGate::setScreenLocked(bool value) {
  setFlag(screenLocked_, value, &ActivityGate::screenLockedChanged);
}

void ActivityGate::setScreensAsleep(bool value) {
  setFlag(screensAsleep_, value, &ActivityGate::screensAsleepChanged);
}

// Low power is no part of overlayPaused, so a change here emits its own signal alone.
void ActivityGate::setLowPowerMode(bool value) {
  setFlag(lowPowerMode_, value, &ActivityGate::lowPowerModeChanged);
}

void ActivityGate::setOverlayOccluded(bool value) {
  setFlag(overlayOccluded_, value, &ActivityGate::overlayOccludedChanged);
}

void ActivityGate::start() {
  if (started_) return;
  started_ = true;
  if (!buses_) return;
  // Each subscription names its service, so only the name's current owner is heard: any other
  // connection may send a signal of the same name on the same path.
  if (const auto session = ownSessionPath(buses_->system))
    subscribe(buses_->system, login1, *session, propertiesInterface, propertiesChanged,
              SLOT(onSessionProperties(QString, QVariantMap, QStringList)));
  // An empty path matches the signal from whichever object of the service sends it.
  subscribe(buses_->session, freedesktopScreenSaver, {}, freedesktopScreenSaver, activeChanged,
            SLOT(onFreedesktopScreenSaver(bool)));
  subscribe(buses_->session, gnomeScreenSaver, {}, gnomeScreenSaver, activeChanged,
            SLOT(onGnomeScreenSaver(bool)));
  subscribe(buses_->system, login1, login1Path, login1Manager, "PrepareForSleep",
            SLOT(onPrepareForSleep(bool)));
  // Both services are watched, whichever of them answered the reading at construction.
  for (const auto& service : powerServices)
    subscribe(buses_->system, service.name, service.path, propertiesInterface, propertiesChanged,
              SLOT(onPowerProfiles(QString, QVariantMap, QStringList)));
}

void ActivityGate::subscribe(QDBusConnection& bus, const QString& service, const QString& path,
                             const QString& interface, const QString& name, const char* slot) {
  // A connection that Qt refuses is left out of the list, and that source simply stays silent.
  if (bus.connect(service, path, interface, name, this, slot))
    subscriptions_.push_back({bus.name(), service, path, interface, name});
}

void ActivityGate::updateScreenLocked() {
  // Each source writes its own flag only, so one that ends cannot unlock the screen for the
  // others: if logind says locked and the GNOME saver goes inactive, the result stays true.
  setScreenLocked(sessionLocked_ || freedesktopSaverActive_ || gnomeSaverActive_);
}

void ActivityGate::onSessionProperties(const QString& interface, const QVariantMap& changed,
                                       const QStringList&) {
  // The signal reports whichever properties changed, so one without LockedHint must leave the last
  // known lock state alone.
  const auto hint = changed.find("LockedHint");
  if (interface != login1Session || hint == changed.end()) return;
  sessionLocked_ = hint->toBool();
  updateScreenLocked();
}

void ActivityGate::onFreedesktopScreenSaver(bool active) {
  freedesktopSaverActive_ = active;
  updateScreenLocked();
}

void ActivityGate::onGnomeScreenSaver(bool active) {
  gnomeSaverActive_ = active;
  updateScreenLocked();
}

// logind sends true before the machine sleeps and false once it has woken, so one handler both
// sets and clears the flag.
void ActivityGate::onPrepareForSleep(bool sleeping) { setScreensAsleep(sleeping); }

void ActivityGate::onPowerProfiles(const QString& interface, const QVariantMap& changed,
                                   const QStringList&) {
  const auto profile = changed.find(activeProfile);
  // One slot serves both services, so the interface may be either name. Here the map's value is
  // the profile itself, not wrapped as in Get's reply.
  const bool known =
      std::any_of(powerServices.begin(), powerServices.end(),
                  [&](const PowerService& service) { return service.name == interface; });
  if (known && profile != changed.end()) setLowPowerMode(isLowPower(*profile));
}

void ActivityGate::noteFriends(const std::vector<Friend>& friends, Instant now) {
  std::vector<OverlayActivity::Tracker::Entry> entries;
  entries.reserve(friends.size());
  for (const Friend& f : friends)
    entries.push_back({f.id, f.state.urgencyRank(), f.state.isUrgent()});
  // When the tracker reports nothing new, the calm set and the pending check stay as they are.
  if (tracker_.note(entries, now)) reevaluate(now);
}

// Runs after a change among the friends and again from its own delayed check. Each run replaces
// the pending check with one for the next friend due; with nobody due, none is scheduled.
void ActivityGate::reevaluate(Instant now) {
  auto calm = tracker_.calmIDs(now);
  if (calm != calmIDs_) {
    calmIDs_ = std::move(calm);
    emit calmIDsChanged();
  }
  if (quietCheck_) quietCheck_->cancel();
  quietCheck_.reset();
  const auto next = tracker_.nextCalmDate(now);
  if (!next) return;
  // A tenth of a second past the mark, so that the friend is calm by then, and never sooner.
  const double delay = std::max(*next - now + 0.1, 0.1);
  // A mark 2 s ahead gives a delay of 2.1 s; one 3 s in the past gives -2.9, raised to 0.1. The
  // clock is read again when the check fires, since this call's now is old by then.
  quietCheck_ = executor_.afterDelay(delay, [this] { reevaluate(clock_()); });
}
