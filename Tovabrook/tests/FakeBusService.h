#pragma once

#include <map>
#include <mutex>
#include <tuple>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <QThread>
#include <QVariantList>

// A service on the tests' private bus: its own connection, which owns a well-known name when
// given one, answers method calls from a table on a thread of its own (so that a blocking call
// from the main thread gets its answer) and sends signals.
class FakeBusService {
 public:
  explicit FakeBusService(const QString& wellKnownName = {})
      : connection_(QDBusConnection::connectToBus(
            QDBusConnection::SessionBus,
            "fake-" + QString::number(reinterpret_cast<quintptr>(this)))) {
    thread_.start();
    answers_.moveToThread(&thread_);
    connection_.registerVirtualObject("/", &answers_, QDBusConnection::SubPath);
    if (!wellKnownName.isEmpty()) owns_ = connection_.registerService(wellKnownName);
  }
  ~FakeBusService() {
    connection_.unregisterObject("/", QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(connection_.name());
    thread_.quit();
    thread_.wait();
  }
  FakeBusService(const FakeBusService&) = delete;
  FakeBusService& operator=(const FakeBusService&) = delete;

  bool ownsItsName() const { return owns_; }
  QDBusConnection& connection() { return connection_; }

  // Calls of `member` of `interface` on `path` get these arguments back.
  void answer(const QString& path, const QString& interface, const QString& member,
              const QVariantList& reply) {
    answers_.set({path, interface, member}, reply);
  }

  void emitSignal(const QString& path, const QString& interface, const QString& name,
                  const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message.setArguments(arguments);
    connection_.send(message);
  }

 private:
  using Call = std::tuple<QString, QString, QString>;

  class Answers : public QDBusVirtualObject {
   public:
    void set(const Call& call, const QVariantList& reply) {
      std::lock_guard lock(mutex_);
      replies_[call] = reply;
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
      std::lock_guard lock(mutex_);
      const auto found = replies_.find({message.path(), message.interface(), message.member()});
      if (found == replies_.end()) return false;
      connection.send(message.createReply(found->second));
      return true;
    }
    QString introspect(const QString&) const override { return {}; }

   private:
    std::mutex mutex_;
    std::map<Call, QVariantList> replies_;
  };

  QThread thread_;
  Answers answers_;
  QDBusConnection connection_;
  bool owns_ = false;
};
