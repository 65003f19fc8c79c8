/*
 * Carries a friend's change of state to the notification server and a click back to the app.
 * `start` hooks into the store and the bus; `handle` filters a transition, `authorize` makes sure
 * the server has answered, and `post` sends the message. `posted_` links the two directions: the
 * reply to Notify files the server's id under the friend, and clicks, closes and later posts look
 * it up there.
 */
#include "Notify/Notifier.h"

#include <algorithm>
#include <utility>

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>

#include "L10n/L10n.h"
#include "Notify/NotificationMessage.h"
#include "Strip/OverlayText.h"

namespace {

constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* path = "/org/freedesktop/Notifications";
constexpr const char* interface = "org.freedesktop.Notifications";

// Runs `answered` with the reply of the call once it comes back, unless the receiver is gone.
template <typename Answered>
void whenAnswered(QDBusConnection& bus, const QDBusMessage& call, QObject* receiver,
                  Answered answered) {
  // The receiver owns the watcher, so destroying the receiver drops a pending answer along with
  // it.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), receiver);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, receiver,
                   [answered = std::move(answered)](QDBusPendingCallWatcher* finished) {
                     // Deleted later because the watcher is still emitting this signal.
                     finished->deleteLater();
                     answered(finished->reply());
                   });
}

// An error reply has another message type. Both GetCapabilities and Notify return exactly one
// value.
bool isReply(const QDBusMessage& reply) {
  return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1;
}

}  // namespace

Notifier::Notifier(CorvelStore& store, const AppSettings& settings,
                   std::optional<QDBusConnection> sessionBus, Actions actions, Clock clock,
                   std::optional<QImage> iconPicture, QObject* parent)
    : QObject(parent),
      store_(store),
      settings_(settings),
      bus_(std::move(sessionBus)),
      actions_(std::move(actions)),
      clock_(std::move(clock)),
      iconPicture_(std::move(iconPicture)) {}

bool Notifier::available() const { return bus_ && bus_->isConnected(); }

void Notifier::start() {
  if (available()) {
    bus_->connect(service, path, interface, "ActionInvoked", this,
                  SLOT(onActionInvoked(uint, QString)));
    bus_->connect(service, path, interface, "NotificationClosed", this,
                  SLOT(onNotificationClosed(uint, uint)));
  }
  // The earlier callback is moved into the capture before the assignment replaces it. The QPointer
  // lets the store keep this callback after the notifier has gone.
  store_.onTransition = [earlier = std::move(store_.onTransition),
                         notifier = QPointer<Notifier>(this)](const Friend& subject,
                                                              const CorvelState& state) {
    if (earlier) earlier(subject, state);
    if (notifier) notifier->handle(subject, state, notifier->clock_());
  };
}

// The limiter comes last of the checks, so a transition that is switched off, has no bus or has no
// text does not use up the friend's minute.
void Notifier::handle(const Friend& subject, const CorvelState& state, Instant now) {
  if (!settings_.notificationsEnabled() || !available()) return;
  const auto title =
      OverlayText::notification(subject.name, state, settings_.theme(), L10n::current());
  if (!title) return;
  // Before the permission: a transition while the server is asked still uses up the minute.
  if (!limiter_.allow(subject.id, now)) return;
  // Id, title and detail are captured by value, as the answer may come long after `subject` has
  // gone out of scope.
  authorize([this, id = subject.id, title = *title, detail = subject.detail](bool allowed) {
    if (allowed) post(id, title, detail);
  });
}

// Calls `done` at once when the answer is known or no bus is connected, otherwise when the reply
// arrives.
void Notifier::authorize(Done done) {
  if (authorized_) {
    done(true);
    return;
  }
  if (!available()) {
    done(false);
    return;
  }
  whenAnswered(*bus_, QDBusMessage::createMethodCall(service, path, interface, "GetCapabilities"),
               this, [this, done = std::move(done)](const QDBusMessage& reply) {
                 // Several requests can be under way before the first answer. The first good reply
                 // sets the capabilities, and a later failed one still reports true.
                 if (!authorized_ && isReply(reply)) {
                   authorized_ = true;
                   capabilities_ = reply.arguments().front().toStringList();
                 }
                 done(authorized_);
               });
}

void Notifier::post(const std::string& friendID, const std::string& title,
                    const std::optional<std::string>& detail) {
  // The bus may have dropped while the server was being asked.
  if (!available()) return;
  const NotificationMessage message =
      NotificationMessage::make(title, detail, capabilities_, L10n::current(), iconPicture_);
  QDBusMessage notify = QDBusMessage::createMethodCall(service, path, interface, "Notify");
  // With notification 7 still open for this friend, 7 is sent and the server replaces it; with
  // none, 0 asks for a new one.
  notify.setArguments(message.notifyArguments(openNotification(friendID)));
  whenAnswered(*bus_, notify, this, [this, friendID](const QDBusMessage& reply) {
    if (isReply(reply)) remember(reply.arguments().front().toUInt(), friendID);
  });
}

// Keeps one entry per friend: the friend's old id goes before the new one is stored. The map is
// sorted by id, so a 65th entry pushes out the lowest.
void Notifier::remember(std::uint32_t id, const std::string& friendID) {
  std::erase_if(posted_, [&](const auto& entry) { return entry.second == friendID; });
  posted_[id] = friendID;
  while (posted_.size() > keptNotifications) posted_.erase(posted_.begin());
}

std::uint32_t Notifier::openNotification(const std::string& friendID) const {
  const auto found = std::find_if(posted_.begin(), posted_.end(),
                                  [&](const auto& entry) { return entry.second == friendID; });
  return found == posted_.end() ? 0 : found->first;
}

// The friend may have left the store while its notification stayed open.
void Notifier::open(const std::string& friendID) {
  const auto& friends = store_.friends.value();
  const bool present = std::any_of(friends.begin(), friends.end(),
                                   [&](const Friend& shown) { return shown.id == friendID; });
  if (present) {
    if (actions_.reveal) actions_.reveal(friendID);
  } else if (actions_.openCorvel) {
    actions_.openCorvel();
  }
}

// The server's signals can concern other programs' notifications too, so an id not in `posted_` is
// ignored.
void Notifier::onActionInvoked(uint id, const QString& action) {
  const auto found = posted_.find(id);
  if (found == posted_.end() || action.toStdString() != NotificationMessage::defaultAction) return;
  open(found->second);
}

// Once the id is forgotten, the friend's next notification is sent as a new one.
void Notifier::onNotificationClosed(uint id, uint) { posted_.erase(id); }
