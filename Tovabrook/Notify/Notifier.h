#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include "Friends/Friend.h"
#include "Notify/NotificationRateLimiter.h"
#include "Settings/AppSettings.h"
#include "State/CorvelState.h"
#include "Store/CorvelStore.h"
#include "Time/Instant.h"

// Posts a desktop notification when a friend runs into trouble or starts to need the user, at
// most once a minute per friend, over org.freedesktop.Notifications on the session bus, and
// shows that friend in the Corvel window when the user clicks it. Main thread only.
class Notifier : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<Instant()>;
  using Done = std::function<void(bool)>;

  // What a click asks of the app, which owns the windows and the selection.
  struct Actions {
    // Selects the friend, holds the selection and shows the Corvel window.
    std::function<void(const std::string& friendID)> reveal;
    std::function<void()> openCorvel;
  };

  // The least time between two notifications of one friend.
  static constexpr double interval = 60;
  // The most open notifications whose friends are remembered: a server that never reports them
  // closed would pile them up. The lowest server id, the oldest as servers count up, goes first.
  static constexpr std::size_t keptNotifications = 64;

  // Without a connected bus nothing is ever posted; the app runs on without notifications. Every
  // notification names the app's icon, and carries `iconPicture` when there is one.
  Notifier(CorvelStore& store, const AppSettings& settings,
           std::optional<QDBusConnection> sessionBus, Actions actions, Clock clock,
           std::optional<QImage> iconPicture, QObject* parent = nullptr);

  // A session bus is connected.
  bool available() const;
  // The server has answered once; it stays so.
  bool authorized() const { return authorized_; }
  // What the server said it can do, from its first answer.
  const QStringList& capabilities() const { return capabilities_; }
  const NotificationRateLimiter& limiter() const { return limiter_; }
  // The friend each still-open notification stands for, by the server's id.
  const std::map<std::uint32_t, std::string>& posted() const { return posted_; }

  // Chains onto the store's transition callback, after the one installed before; listens for
  // clicks and closes when available.
  void start();

  // May post one notification for the friend's new state.
  void handle(const Friend& subject, const CorvelState& state, Instant now);

  // Whether the server answers; the first answer counts for good, no answer counts for nothing.
  void authorize(Done done);

  // Shows the friend when it is still among the store's friends, else only the Corvel window.
  void open(const std::string& friendID);

 private slots:
  void onActionInvoked(uint id, const QString& action);
  void onNotificationClosed(uint id, uint reason);

 private:
  void post(const std::string& friendID, const std::string& title,
            const std::optional<std::string>& detail);
  void remember(std::uint32_t id, const std::string& friendID);
  // The server id of the friend's still-open notification; 0 for none.
  std::uint32_t openNotification(const std::string& friendID) const;

  CorvelStore& store_;
  const AppSettings& settings_;
  std::optional<QDBusConnection> bus_;
  Actions actions_;
  Clock clock_;
  std::optional<QImage> iconPicture_;
  NotificationRateLimiter limiter_{interval};
  bool authorized_ = false;
  QStringList capabilities_;
  std::map<std::uint32_t, std::string> posted_;
};
