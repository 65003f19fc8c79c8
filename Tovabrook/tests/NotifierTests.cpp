/*
 * Runs the notifier against a fake notification server over D-Bus, from a friend's change of state
 * to the Notify call and from a click back to the reveal and open callbacks. The fixture owns the
 * store, settings, bus connection and server; a test first arranges the server or picture it
 * wants, then calls started(), then triggers a post through the store's callback or through
 * handle. Answers and signals arrive later, so tests wait for a condition before they read
 * results. The moments are passed in as numbers, which lets the one-minute limit be tested without
 * sleeping.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QImage>
#include <QSize>
#include <QVariantMap>

#include "Art/AppWindowIcon.h"
#include "BusWait.h"
#include "Environment/CorvelEnvironment.h"
#include "FakeNotificationServer.h"
#include "L10n/L10n.h"
#include "ManualExecutor.h"
#include "Notify/NotificationIcon.h"
#include "Notify/Notifier.h"
#include "SettingsFixture.h"
#include "Store/CorvelStore.h"
#include "Strip/OverlayText.h"
#include "TempDir.h"

namespace {

// The name is built from the id ("friend a"), so the expected titles of two friends differ.
Friend waiting(const std::string& id, std::optional<std::string> detail = "rm -rf build?") {
  return Friend{.id = id,
                .name = "friend " + id,
                .state = CorvelState::needsAttention(AttentionKind::approval, "Bash"),
                .detail = std::move(detail)};
}

CorvelState approval() { return CorvelState::needsAttention(AttentionKind::approval, "Bash"); }

// Builds the expected title with the app's own text function, so it follows the current language.
// The state must be one that has a notification text, as the result is dereferenced.
QString title(const Friend& subject, const CorvelState& state) {
  return QString::fromStdString(
      *OverlayText::notification(subject.name, state, AppTheme::dessert, L10n::current()));
}

// A notifier on the private bus, beside a notification server, over a store that is never
// started: the tests publish its friends and call its transition callback themselves.
class NotifierTest : public ::testing::Test {
 protected:
  // Friends a and b are the ones a click can find in the store; handle is also given friends the
  // store doesn't hold.
  NotifierTest() { store.showSample({waiting("a"), waiting("b")}, {}); }
  ~NotifierTest() override {
    // The notifier has to go before its connection is closed, and the members would be destroyed
    // only after this body.
    notifier.reset();
    // Qt keeps a named connection open until it is disconnected by name; destroying the
    // QDBusConnection value doesn't close it.
    QDBusConnection::disconnectFromBus(bus.name());
  }

  // Passing no bus stands for a session without one. Whatever the notifier takes at construction,
  // such as the picture, must be set before this call.
  Notifier& started(std::optional<QDBusConnection> sessionBus) {
    notifier = std::make_unique<Notifier>(
        store, *settings.settings, std::move(sessionBus),
        Notifier::Actions{[this](const std::string& id) { revealed.push_back(id); },
                          [this] { ++openedCorvel; }},
        [this] { return now; }, iconPicture);
    notifier->start();
    return *notifier;
  }
  Notifier& started() { return started(bus); }

  // Waits until the server has had `count` Notify calls and the notifier has their answers.
  bool posts(std::size_t count) {
    // One entry in posted() is enough, since it can hold fewer than were sent: after a close and a
    // second post only id 2 is left.
    return waitFor(
        [&] { return server->notifies().size() == count && notifier->posted().size() >= 1; });
  }

  static QVariantList arguments(const QDBusMessage& call) { return call.arguments(); }

  TempDir home;
  ManualExecutor executor;
  CorvelStore store{CorvelEnvironment::live(home.path().string()), executor};
  SettingsFixture settings;
  // The fixture's address makes the name unique; connectToBus would hand back an existing
  // connection of the same name.
  QDBusConnection bus = QDBusConnection::connectToBus(
      QDBusConnection::SessionBus, "notifier-" + QString::number(reinterpret_cast<quintptr>(this)));
  // Held by pointer so that a test can take the server off the bus, or put up one with other
  // capabilities.
  std::unique_ptr<FakeNotificationServer> server = std::make_unique<FakeNotificationServer>();
  Instant now{1'700'000'000};
  // As on a run from the build tree, where the icon theme lacks the app's icon.
  std::optional<QImage> iconPicture = AppWindowIcon::picture(NotificationIcon::picturePixels);
  std::vector<std::string> revealed;
  int openedCorvel = 0;
  std::unique_ptr<Notifier> notifier;
};

TEST_F(NotifierTest, NeedingAttentionPostsOneNotificationWithTitleBodyAndHints) {
  ASSERT_TRUE(server->ownsItsName());
  Notifier& n = started();
  EXPECT_TRUE(n.available());
  const Friend a = waiting("a");
  // Goes through the store's callback rather than handle, which shows that start() hooked the
  // notifier in.
  store.onTransition(a, approval());
  ASSERT_TRUE(posts(1));

  const QDBusMessage call = server->notifies().front();
  // The types as the server received them: string, uint, three strings, string list, map of
  // variants, int.
  EXPECT_EQ(call.signature(), "susssasa{sv}i");
  const QVariantList args = call.arguments();
  EXPECT_EQ(args[0].toString(), "Tovabrook");
  // Zero means there is no notification to replace.
  EXPECT_EQ(args[1].toUInt(), 0u);
  EXPECT_EQ(args[2].toString(), "tovabrook");
  EXPECT_EQ(args[3].toString(), title(a, approval()));
  EXPECT_EQ(args[4].toString(), "rm -rf build?");
  EXPECT_EQ(args[5].toStringList(),
            (QStringList{"default", QString::fromStdString(L10n::tr("열기"))}));
  // The map arrives as a still packed QDBusArgument, so it needs qdbus_cast; the string list above
  // is unpacked by QtDBus itself.
  const QVariantMap hints = qdbus_cast<QVariantMap>(args[6]);
  EXPECT_EQ(hints.value("desktop-entry").toString(), "tovabrook");
  EXPECT_EQ(hints.value("sound-name").toString(), "message-new-instant");
  const std::optional<QImage> picture = FakeNotificationServer::image(hints);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size(), QSize(64, 64));
  // Both sides are brought to one format, because images of different formats may not compare
  // equal even where they look the same.
  EXPECT_EQ(picture->convertToFormat(QImage::Format_ARGB32),
            iconPicture->convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(args[7].toInt(), -1);
  EXPECT_EQ(server->calls("GetCapabilities").size(), 1u);
  EXPECT_TRUE(n.authorized());
  EXPECT_EQ(n.capabilities(), (QStringList{"actions", "body"}));
  // The fake server numbers its notifications from 1.
  EXPECT_EQ(n.posted(), (std::map<std::uint32_t, std::string>{{1, "a"}}));
}

// Where the icon theme has the app's icon, the name alone stands for it.
TEST_F(NotifierTest, WithTheIconInTheThemeANotificationNamesItWithoutAPicture) {
  // Has to come before started(), which hands the picture to the notifier.
  iconPicture.reset();
  started();
  store.onTransition(waiting("a"), approval());
  ASSERT_TRUE(posts(1));
  const QVariantList args = server->notifies().front().arguments();
  EXPECT_EQ(args[2].toString(), "tovabrook");
  const QVariantMap hints = qdbus_cast<QVariantMap>(args[6]);
  EXPECT_EQ(hints.value("desktop-entry").toString(), "tovabrook");
  EXPECT_FALSE(hints.contains("image-data"));
}

TEST_F(NotifierTest, OneFriendPostsAtMostOnceAMinuteAndReplacesItsOpenNotification) {
  Notifier& n = started();
  n.handle(waiting("a"), approval(), now);
  ASSERT_TRUE(posts(1));

  // Too early, and the refusal must not restart the minute: if it were recorded, the attempt at 61
  // would come only 31 seconds after the last entry and be refused too.
  n.handle(waiting("a"), CorvelState::trouble("exit 1"), now + 30);
  EXPECT_EQ(n.limiter().lastSent().at("a"), now);

  n.handle(waiting("a"), CorvelState::trouble("exit 1"), now + 61);
  // Exactly two calls also proves that the attempt at 30 seconds sent nothing.
  ASSERT_TRUE(posts(2));
  const QVariantList second = server->notifies().back().arguments();
  // The first notification, id 1, is still open, so the new one takes its place.
  EXPECT_EQ(second[1].toUInt(), 1u);
  EXPECT_EQ(second[3].toString(), title(waiting("a"), CorvelState::trouble("exit 1")));
  EXPECT_EQ(server->calls("GetCapabilities").size(), 1u);
}

TEST_F(NotifierTest, TwoFriendsWithinASecondBothPost) {
  Notifier& n = started();
  n.handle(waiting("a"), approval(), now);
  // Half a second apart, which shows that the limit is counted for each friend and not for the app
  // as a whole.
  n.handle(waiting("b"), approval(), now + 0.5);
  ASSERT_TRUE(waitFor([&] { return n.posted().size() == 2; }));
  EXPECT_EQ(server->notifies().size(), 2u);
  EXPECT_EQ(n.posted(), (std::map<std::uint32_t, std::string>{{1, "a"}, {2, "b"}}));
}

TEST_F(NotifierTest, TheFriendsOfOnlySoManyOpenNotificationsAreRemembered) {
  Notifier& n = started();
  const std::size_t kept = Notifier::keptNotifications;
  // One more than is kept, each for a friend of its own so that the limit holds none back. Friend
  // "0" gets id 1, friend "1" gets id 2, and so on.
  for (std::size_t i = 0; i <= kept; ++i) n.handle(waiting(std::to_string(i)), approval(), now);
  ASSERT_TRUE(waitFor([&] { return server->notifies().size() == kept + 1; }));
  // The server has seen the calls before their answers are back, so the last id is waited for as
  // well.
  ASSERT_TRUE(waitFor([&] { return n.posted().contains(static_cast<std::uint32_t>(kept + 1)); }));
  // The server never said any was closed: the oldest, the first posted, is forgotten.
  EXPECT_EQ(n.posted().size(), kept);
  EXPECT_FALSE(n.posted().contains(1));
  // Id 2 belongs to friend "1" and is now the oldest one remembered.
  EXPECT_EQ(n.posted().at(2), "1");
}

TEST_F(NotifierTest, CalmStatesNeverPost) {
  Notifier& n = started();
  for (const CorvelState& state : {CorvelState::working(), CorvelState::done(),
                                   CorvelState::asleep(), CorvelState::deepSleep()})
    n.handle(waiting("a"), state, now);
  // Calm states must not use up the friend's minute, or an approval right after them would be held
  // back.
  EXPECT_TRUE(n.limiter().lastSent().empty());
  // Gives the test something to wait for: had a calm state posted for a, the server would have
  // more than one call and the first entry would not be b's.
  n.handle(waiting("b"), approval(), now);
  ASSERT_TRUE(posts(1));
  EXPECT_EQ(n.posted().begin()->second, "b");
}

TEST_F(NotifierTest, NotificationsOffAskNothingAndLeaveTheLimiterAlone) {
  Notifier& n = started();
  // Switched off after the start, so handle has to look at the setting at each call.
  settings.settings->setNotificationsEnabled(false);
  n.handle(waiting("a"), approval(), now);
  EXPECT_TRUE(n.limiter().lastSent().empty());

  settings.settings->setNotificationsEnabled(true);
  n.handle(waiting("b"), approval(), now);
  ASSERT_TRUE(posts(1));
  EXPECT_EQ(server->calls("GetCapabilities").size(), 1u);
  EXPECT_EQ(n.posted().begin()->second, "b");
}

TEST_F(NotifierTest, AnEmptyOrMissingDetailGivesNoBody) {
  Notifier& n = started();
  // Friend a has an empty detail and b has none. The body's place in the call must still be
  // filled, so both send an empty string.
  n.handle(waiting("a", ""), approval(), now);
  n.handle(waiting("b", std::nullopt), approval(), now);
  ASSERT_TRUE(waitFor([&] { return n.posted().size() == 2; }));
  for (const QDBusMessage& call : server->notifies()) EXPECT_EQ(call.arguments()[4].toString(), "");
}

TEST_F(NotifierTest, AServerThatReadsMarkupGetsTheBodyEscaped) {
  // The first server must give up the name before the second claims it. Assignment alone would
  // build the new one while the old still held the name.
  server.reset();
  server = std::make_unique<FakeNotificationServer>(QStringList{"body", "body-markup"});
  Notifier& n = started();
  n.handle(waiting("a", "<b>rm</b> a&b"), approval(), now);
  ASSERT_TRUE(posts(1));
  const QVariantList args = server->notifies().front().arguments();
  EXPECT_EQ(args[4].toString(), "&lt;b&gt;rm&lt;/b&gt; a&amp;b");
  EXPECT_TRUE(args[5].toStringList().isEmpty()) << "no actions without the capability";
}

TEST_F(NotifierTest, AClickRevealsAPresentFriendAndOnlyOpensForAGoneOne) {
  Notifier& n = started();
  n.handle(waiting("a"), approval(), now);
  n.handle(waiting("b"), approval(), now);
  ASSERT_TRUE(waitFor([&] { return n.posted().size() == 2; }));

  server->click(1);
  ASSERT_TRUE(waitFor([&] { return revealed.size() == 1; }));
  EXPECT_EQ(revealed, std::vector<std::string>{"a"});
  EXPECT_EQ(openedCorvel, 0);

  // Friend b leaves the store, but id 2 still points to it. The click then finds no friend to
  // reveal and only opens the app.
  store.showSample({waiting("a")}, {});
  server->click(2);
  ASSERT_TRUE(waitFor([&] { return openedCorvel == 1; }));
  EXPECT_EQ(revealed, std::vector<std::string>{"a"});
}

TEST_F(NotifierTest, OtherActionsUnknownIdsAndOtherSendersDoNothing) {
  Notifier& n = started();
  n.handle(waiting("a"), approval(), now);
  ASSERT_TRUE(posts(1));

  // Three signals to be ignored: an action other than the default, an id that was never posted,
  // and a well-formed signal from a connection that doesn't own the server's name.
  server->click(1, "dismiss");
  server->click(7);
  FakeBusService impostor;
  impostor.emitSignal(FakeNotificationServer::path, FakeNotificationServer::name, "ActionInvoked",
                      {uint(1), QString("default")});
  // Nothing is expected to happen, so there is no condition to wait for. Both senders' signals are
  // let through first; otherwise the checks below could pass just because nothing had arrived yet.
  ASSERT_TRUE(settle(server->service().connection(), bus));
  ASSERT_TRUE(settle(impostor.connection(), bus));
  EXPECT_TRUE(revealed.empty());
  EXPECT_EQ(openedCorvel, 0);
}

TEST_F(NotifierTest, AClosedNotificationIsForgottenAndNotReplaced) {
  Notifier& n = started();
  n.handle(waiting("a"), approval(), now);
  ASSERT_TRUE(posts(1));
  server->close(1);
  ASSERT_TRUE(waitFor([&] { return n.posted().empty(); }));

  // The friend is past its minute, but id 1 was closed, so the call replaces nothing (0) and gets
  // the new id 2.
  n.handle(waiting("a"), approval(), now + 61);
  ASSERT_TRUE(posts(2));
  EXPECT_EQ(server->notifies().back().arguments()[1].toUInt(), 0u);
  EXPECT_EQ(n.posted(), (std::map<std::uint32_t, std::string>{{2, "a"}}));
}

TEST_F(NotifierTest, TheEarlierTransitionCallbackRunsFirstAndOutlivesTheNotifier) {
  std::vector<std::size_t> limitedBefore;
  // Records how many sends the limiter knew when this callback ran; 99 marks a call made after the
  // notifier was gone. Set before started(), because a later assignment would overwrite the
  // notifier's own hook.
  store.onTransition = [&](const Friend&, const CorvelState&) {
    limitedBefore.push_back(notifier ? notifier->limiter().lastSent().size() : 99);
  };
  started();
  store.onTransition(waiting("a"), approval());
  // Zero shows that this callback ran before the notifier noted the send; the next line finds that
  // send recorded.
  EXPECT_EQ(limitedBefore, std::vector<std::size_t>{0});
  EXPECT_EQ(notifier->limiter().lastSent().size(), 1u);

  notifier.reset();
  store.onTransition(waiting("b"), approval());
  EXPECT_EQ(limitedBefore, (std::vector<std::size_t>{0, 99}));
}

TEST_F(NotifierTest, WithoutABusTheAppRunsOnAndNothingIsAsked) {
  Notifier& n = started(std::nullopt);
  EXPECT_FALSE(n.available());
  store.onTransition(waiting("a"), approval());
  EXPECT_TRUE(n.limiter().lastSent().empty());
  // Empty until the callback runs, so a missing answer differs from a refusal. There is no wait
  // below: without a bus the answer comes within the call.
  std::optional<bool> answer;
  n.authorize([&](bool allowed) { answer = allowed; });
  EXPECT_EQ(answer, false);
  // Opening a friend needs no bus: it goes straight to the reveal callback, as a is in the store.
  n.open("a");
  EXPECT_EQ(revealed, std::vector<std::string>{"a"});
}

TEST_F(NotifierTest, OnlyAnAnswerAuthorizesAndTheFirstCountsForGood) {
  // With the server gone before the start, the question for its capabilities gets no useful
  // answer.
  server.reset();
  Notifier& n = started();
  std::vector<bool> answers;
  n.authorize([&](bool allowed) { answers.push_back(allowed); });
  ASSERT_TRUE(waitFor([&] { return answers.size() == 1; }));
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(n.authorized());
  EXPECT_TRUE(n.capabilities().isEmpty());

  server = std::make_unique<FakeNotificationServer>(QStringList{"body"});
  // The earlier refusal wasn't kept: the server is asked again and its answer now counts.
  n.authorize([&](bool allowed) { answers.push_back(allowed); });
  ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers.back(), true);
  EXPECT_EQ(n.capabilities(), QStringList{"body"});

  // Once given, a yes is remembered. The server is gone, yet the third callback runs with true
  // inside the call, so nothing is waited for.
  server.reset();
  n.authorize([&](bool allowed) { answers.push_back(allowed); });
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
}

}  // namespace
