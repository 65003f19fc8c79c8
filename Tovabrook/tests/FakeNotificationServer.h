#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "FakeBusService.h"

// A notification server on the tests' private bus: it owns org.freedesktop.Notifications, says
// what it can do, hands out a new id for every Notify (or keeps the one it is asked to
// replace), keeps every call, and sends the click and close signals on request.
class FakeNotificationServer {
 public:
  static inline const QString name = "org.freedesktop.Notifications";
  static inline const QString path = "/org/freedesktop/Notifications";

  explicit FakeNotificationServer(QStringList capabilities = {"actions", "body"}) {
    service_.answer(path, name, "GetCapabilities", {capabilities});
    service_.respond(path, name, "Notify", [this](const QDBusMessage& call) -> QVariantList {
      const uint replaces = call.arguments().value(1).toUInt();
      return {replaces != 0 ? replaces : ++lastID_};
    });
  }

  bool ownsItsName() const { return service_.ownsItsName(); }
  FakeBusService& service() { return service_; }

  std::vector<QDBusMessage> calls(const QString& member) const {
    std::vector<QDBusMessage> found;
    for (const QDBusMessage& call : service_.calls())
      if (call.member() == member) found.push_back(call);
    return found;
  }
  std::vector<QDBusMessage> notifies() const { return calls("Notify"); }

  void click(uint id, const QString& action = "default") {
    service_.emitSignal(path, name, "ActionInvoked", {id, action});
  }
  // Reason 2: the user dismissed it.
  void close(uint id) { service_.emitSignal(path, name, "NotificationClosed", {id, uint(2)}); }

 private:
  FakeBusService service_{name};
  std::atomic<uint> lastID_ = 0;
};
