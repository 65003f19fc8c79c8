#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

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

  // The picture of a Notify's "image-data" hint, read as a server reads it; none without one or
  // when its fields do not describe its bytes.
  static std::optional<QImage> image(const QVariantMap& hints) {
    if (!hints.contains("image-data")) return std::nullopt;
    const QDBusArgument data = hints.value("image-data").value<QDBusArgument>();
    if (data.currentSignature() != "(iiibiiay)") return std::nullopt;
    int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
    bool alpha = false;
    QByteArray bytes;
    data.beginStructure();
    data >> width >> height >> stride >> alpha >> bits >> channels >> bytes;
    data.endStructure();
    if (!alpha || bits != 8 || channels != 4 || bytes.size() != qsizetype(stride) * height)
      return std::nullopt;
    QImage image(reinterpret_cast<const uchar*>(bytes.constData()), width, height, stride,
                 QImage::Format_RGBA8888);
    return image.copy();
  }

  void click(uint id, const QString& action = "default") {
    service_.emitSignal(path, name, "ActionInvoked", {id, action});
  }
  // Reason 2: the user dismissed it.
  void close(uint id) { service_.emitSignal(path, name, "NotificationClosed", {id, uint(2)}); }

 private:
  FakeBusService service_{name};
  std::atomic<uint> lastID_ = 0;
};
