#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "Concurrency/Executor.h"
#include "Friends/Friend.h"
#include "Strip/OverlayActivity.h"
#include "Time/Instant.h"

// Tells the drawing when its animation is wasted (screen locked, displays asleep, the strip's
// panel covered), follows the low-power profile, and names the friends calm long enough to stop
// moving. Main thread only.
class ActivityGate : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<Instant()>;

  // The system bus (logind, power profiles) and the session bus (screen savers).
  struct Buses {
    QDBusConnection system;
    QDBusConnection session;
  };

  // One signal the gate listens to, bound to the service's well-known name.
  struct Subscription {
    QString bus;
    QString service;
    QString path;
    QString interface;
    QString name;

    bool operator==(const Subscription&) const = default;
  };

  // Without buses the gate asks and hears nothing: low power stays false and start() only
  // marks it started.
  ActivityGate(Executor& executor, Clock clock, std::optional<Buses> buses = std::nullopt,
               QObject* parent = nullptr);
  ~ActivityGate() override;

  bool screenLocked() const { return screenLocked_; }
  bool screensAsleep() const { return screensAsleep_; }
  bool lowPowerMode() const { return lowPowerMode_; }
  bool overlayOccluded() const { return overlayOccluded_; }
  // The screen is locked or the screens sleep: nobody is at the desktop to see or hear it.
  bool screensDark() const { return screenLocked_ || screensAsleep_; }
  bool overlayPaused() const { return screensDark() || overlayOccluded_; }
  const std::set<std::string>& calmIDs() const { return calmIDs_; }

  void setScreenLocked(bool value);
  void setScreensAsleep(bool value);
  void setLowPowerMode(bool value);
  // Written by the strip: its panel is on screen but entirely covered.
  void setOverlayOccluded(bool value);

  // Subscribes to the lock, sleep and power signals; a second call does nothing.
  void start();
  const std::vector<Subscription>& subscriptions() const { return subscriptions_; }

  // The strip's friends in display order; a change of rank or urgency re-evaluates who is calm.
  void noteFriends(const std::vector<Friend>& friends, Instant now);

 signals:
  void screenLockedChanged(bool locked);
  void screensAsleepChanged(bool asleep);
  void lowPowerModeChanged(bool lowPower);
  void overlayOccludedChanged(bool occluded);
  void overlayPausedChanged(bool paused);
  void calmIDsChanged();

 private slots:
  void onSessionProperties(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);
  void onFreedesktopScreenSaver(bool active);
  void onGnomeScreenSaver(bool active);
  void onPrepareForSleep(bool sleeping);
  void onPowerProfiles(const QString& interface, const QVariantMap& changed,
                       const QStringList& invalidated);

 private:
  // Sets one observed flag, telling its observers and those of overlayPaused on a change.
  void setFlag(bool& flag, bool value, void (ActivityGate::*changed)(bool));
  void updateScreenLocked();
  void subscribe(QDBusConnection& bus, const QString& service, const QString& path,
                 const QString& interface, const QString& name, const char* slot);
  void reevaluate(Instant now);

  Executor& executor_;
  Clock clock_;
  std::optional<Buses> buses_;

  bool screenLocked_ = false;
  bool screensAsleep_ = false;
  bool lowPowerMode_ = false;
  bool overlayOccluded_ = false;
  std::set<std::string> calmIDs_;
  OverlayActivity::Tracker tracker_;
  std::optional<Executor::Cancellation> quietCheck_;
  std::vector<Subscription> subscriptions_;
  bool started_ = false;

  // What each lock source last said; the screen is locked while any says so.
  bool sessionLocked_ = false;
  bool freedesktopSaverActive_ = false;
  bool gnomeSaverActive_ = false;
};
