#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <QThread>
#include <QVariantList>

// A service on the tests' private bus: its own connection, which owns a well-known name when
// given one, answers method calls from a table on a thread of its own (so that a blocking call
// from the main thread gets its answer), keeps every call it was sent and sends signals.
class FakeBusService {
 public:
  // Makes the reply's arguments from the call; runs on the service's thread.
  using Responder = std::function<QVariantList(const QDBusMessage& call)>;
  // Makes the whole reply, an error perhaps, from the call; runs on the service's thread.
  using Replier = std::function<QDBusMessage(const QDBusMessage& call)>;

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
    respond(path, interface, member, [reply](const QDBusMessage&) { return reply; });
  }
  void respond(const QString& path, const QString& interface, const QString& member,
               Responder responder) {
    reply(path, interface, member, [responder = std::move(responder)](const QDBusMessage& call) {
      return call.createReply(responder(call));
    });
  }
  void reply(const QString& path, const QString& interface, const QString& member,
             Replier replier) {
    answers_.set({path, interface, member}, std::move(replier));
  }

  // Every method call so far, answered or not, in the order they came.
  std::vector<QDBusMessage> calls() const { return answers_.calls(); }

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
    void set(const Call& call, Replier replier) {
      std::lock_guard lock(mutex_);
      replies_[call] = std::move(replier);
    }
    std::vector<QDBusMessage> calls() const {
      std::lock_guard lock(mutex_);
      return calls_;
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
      std::lock_guard lock(mutex_);
      calls_.push_back(message);
      const auto found = replies_.find({message.path(), message.interface(), message.member()});
      if (found == replies_.end()) return false;
      connection.send(found->second(message));
      return true;
    }
    QString introspect(const QString&) const override { return {}; }

   private:
    mutable std::mutex mutex_;
    std::map<Call, Replier> replies_;
    std::vector<QDBusMessage> calls_;
  };

  QThread thread_;
  Answers answers_;
  QDBusConnection connection_;
  bool owns_ = false;
};
