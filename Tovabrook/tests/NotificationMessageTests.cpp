/*
 * Pins down how a title, an optional detail, the server's capabilities and a localizer become a
 * notification's fields, and how those fields become the arguments of a D-Bus Notify call. No bus
 * is involved: the capabilities are plain string lists given to make, and the results are read
 * from the message or from notifyArguments. The picture is the one part that shows up only in the
 * arguments and not in the message's hints.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QDBusArgument>
#include <QImage>
#include <QMetaType>
#include <QVariantMap>

#include "Notify/NotificationMessage.h"

namespace {

// The Korean strings are the lookup keys, so a looked-up text can be told from one passed through.
const Localizer english =
    Localizer::english({{"열기", "Open"}, {"승인이 필요해요", "Approval needed"}});

TEST(NotificationMessage, TakesTheTitleTheLookedUpDetailAndTheDefaultAction) {
  const auto message =
      NotificationMessage::make("Mochi needs you", "승인이 필요해요", {"actions", "body"}, english);
  EXPECT_EQ(message.summary, "Mochi needs you");
  EXPECT_EQ(message.body, "Approval needed");
  // A flat list of key and label in turn: "default" is the key a server sends back on a click,
  // "Open" the translation of "열기".
  EXPECT_EQ(message.actions, (QStringList{"default", "Open"}));
  EXPECT_EQ(message.hints,
            (QVariantMap{{"desktop-entry", "tovabrook"}, {"sound-name", "message-new-instant"}}));
}

TEST(NotificationMessage, HasNoBodyForAnEmptyDetailAndNoActionsWithoutTheCapability) {
  // The first value holds no string, the second holds an empty one; both must end in the same
  // empty body.
  for (const std::optional<std::string>& detail : {std::optional<std::string>{}, {""}}) {
    const auto message = NotificationMessage::make("t", detail, {"body"}, Localizer::korean());
    EXPECT_TRUE(message.body.isEmpty());
    EXPECT_TRUE(message.actions.isEmpty());
  }
}

TEST(NotificationMessage, EscapesTheBodyOnlyForAServerThatReadsMarkup) {
  const std::string detail = "<i>rm</i> -rf a && b > c";
  EXPECT_EQ(NotificationMessage::make("t", detail, {"body"}, Localizer::korean()).body,
            QString::fromStdString(detail));
  const auto markup =
      NotificationMessage::make("<t>", detail, {"body-markup"}, Localizer::korean());
  // Each special character is escaped once: "&&" becomes "&amp;&amp;", and the ampersand of a
  // fresh "&lt;" isn't escaped again.
  EXPECT_EQ(markup.body, "&lt;i&gt;rm&lt;/i&gt; -rf a &amp;&amp; b &gt; c");
  EXPECT_EQ(markup.summary, "<t>") << "the summary is never markup";
}

TEST(NotificationMessage, EscapingLeavesOtherTextAlone) {
  // Text that already looks escaped gets no special treatment, so "&amp;" gains a second level.
  // Double quotes stay as they are, which QString::toHtmlEscaped would not allow.
  const std::vector<std::pair<QString, QString>> cases{
      {"", ""},
      {"plain 한글 \"quoted\" 'single'", "plain 한글 \"quoted\" 'single'"},
      {"&amp;", "&amp;amp;"},
      {"<<>>", "&lt;&lt;&gt;&gt;"},
  };
  for (const auto& [text, escaped] : cases)
    EXPECT_EQ(NotificationMessage::escapedMarkup(text), escaped) << text.toStdString();
}

TEST(NotificationMessage, GivesNotifyItsEightArgumentsInOrderAndType) {
  const auto message = NotificationMessage::make("t", "b", {"actions"}, english);
  const QVariantList args = message.notifyArguments(42);
  // QtDBus derives the call's signature from these types, so an int where the uint belongs would
  // make a different call even with the same number in it.
  const std::vector<QMetaType> types{
      QMetaType::fromType<QString>(),     QMetaType::fromType<uint>(),
      QMetaType::fromType<QString>(),     QMetaType::fromType<QString>(),
      QMetaType::fromType<QString>(),     QMetaType::fromType<QStringList>(),
      QMetaType::fromType<QVariantMap>(), QMetaType::fromType<int>()};
  // Stops the test here on a wrong count, since the lines below index up to 7.
  ASSERT_EQ(args.size(), 8);
  for (qsizetype i = 0; i < args.size(); ++i)
    EXPECT_EQ(args[i].metaType(), types[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(args[0].toString(), "Tovabrook");
  // The number given to notifyArguments is the id of the notification to replace.
  EXPECT_EQ(args[1].toUInt(), 42u);
  EXPECT_EQ(args[2].toString(), "tovabrook");
  EXPECT_EQ(args[3].toString(), "t");
  EXPECT_EQ(args[4].toString(), "b");
  // In the notification protocol -1 leaves the time on screen to the server.
  EXPECT_EQ(args[7].toInt(), -1);
}

// The picture's bytes are checked where a server reads them (the notifier's tests).
TEST(NotificationMessage, SendsTheIconsPictureOnlyWhenItHasOne) {
  const auto plain = NotificationMessage::make("t", "b", {}, english);
  EXPECT_FALSE(plain.notifyArguments(0)[6].value<QVariantMap>().contains("image-data"));
  QImage picture(3, 2, QImage::Format_ARGB32);
  picture.fill(QColor(255, 0, 0, 128));
  const auto pictured = NotificationMessage::make("t", "b", {}, english, picture);
  EXPECT_EQ(pictured.picture, picture);
  // The picture stays in its own field; it joins the hints only when the arguments are built.
  EXPECT_EQ(pictured.hints, plain.hints);
  const QVariantMap sent = pictured.notifyArguments(0)[6].value<QVariantMap>();
  // A QDBusArgument filled for sending can't be read back, so only its type is compared.
  EXPECT_EQ(sent.value("image-data").metaType(), QMetaType::fromType<QDBusArgument>());
  EXPECT_EQ(sent.value("desktop-entry").toString(), "tovabrook");
}

}  // namespace
