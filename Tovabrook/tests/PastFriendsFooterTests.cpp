/*
 * Checks the footer button that leads to the past friends: its title for a count, look and
 * language, and how the live widget follows the model. The widget test fills the store and then
 * switches the theme on one footer, so its later steps rely on the three friends set earlier. It
 * ends with a click that must open the past friends window.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "Corvel/PastFriendsFooter.h"
#include "ModelFixture.h"
#include "StripFixture.h"
#include "Style/PillButton.h"
#include "Style/Theme.h"
#include "WidgetPictures.h"

namespace {

// The ids differ, p0, p1 and so on, while the names are all the same; the footer's title needs
// only their number.
std::vector<Friend> pastFriends(int count) {
  std::vector<Friend> friends;
  for (int i = 0; i < count; ++i)
    friends.push_back(
        StripFixture::friendNamed("p" + std::to_string(i), "past", CorvelState::asleep()));
  return friends;
}

TEST(PastFriendsFooter, TheTitleCountsThePastFriendsInEachLook) {
  const Localizer korean = Localizer::korean();
  EXPECT_EQ(PastFriendsFooter::title(0, AppTheme::dessert, korean), "지난 친구들");
  EXPECT_EQ(PastFriendsFooter::title(3, AppTheme::dessert, korean), "지난 친구들 3명 보기");
  EXPECT_EQ(PastFriendsFooter::title(0, AppTheme::serious, korean), "목록에서 뺀 세션");
  EXPECT_EQ(PastFriendsFooter::title(3, AppTheme::serious, korean), "목록에서 뺀 세션 3개");
  // A key ending in #one serves a count of one, and the serious| prefix marks the text of the
  // plain look. Without friends the title has no number, so it has a key of its own.
  const Localizer english =
      Localizer::english({{"지난 친구들", "Past Friends"},
                          {"지난 친구들 %ld명 보기", "See %ld Past Friends"},
                          {"지난 친구들 %ld명 보기#one", "See %ld Past Friend"},
                          {"serious|목록에서 뺀 세션 %ld개", "%ld Removed Sessions"}});
  EXPECT_EQ(PastFriendsFooter::title(1, AppTheme::dessert, english), "See 1 Past Friend");
  EXPECT_EQ(PastFriendsFooter::title(2, AppTheme::serious, english), "2 Removed Sessions");
}

TEST(PastFriendsFooter, DisabledWithoutPastFriendsAndFollowingThem) {
  ModelFixture fixture;
  useLightLook();
  // A plain label stands in for the real view, so the click at the end can open a window without
  // building the list.
  fixture.appWindows().makers.pastFriendsView = [](AppModel&, std::function<void()>) {
    return std::make_unique<QLabel>("past");
  };
  PastFriendsFooter footer(fixture.model());
  QAbstractButton* button = footer.button();
  EXPECT_EQ(button->text(), "지난 친구들");
  EXPECT_FALSE(button->isEnabled());
  ASSERT_NE(qobject_cast<PillButton*>(button), nullptr);
  EXPECT_FALSE(qobject_cast<PillButton*>(button)->prominent());
  EXPECT_EQ(qobject_cast<PillButton*>(button)->symbol(), "clock.arrow.circlepath");

  // Setting the store's value is enough: the footer must update its text and enabled state by
  // itself.
  fixture.model().store().pastFriends.set(pastFriends(3));
  EXPECT_EQ(footer.button()->text(), "지난 친구들 3명 보기");
  EXPECT_TRUE(footer.button()->isEnabled());
  footer.adjustSize();
  const QImage dessert = renderOverWhite(footer, 2);
  keepWidgetPicture(dessert, "past-friends-footer-dessert");
  // The symbol in ink before the title, on the paper pill.
  const int middle = footer.height() / 2;
  // The symbol need not cover every point of the middle line, so one point close to ink among the
  // 13 scanned is enough.
  bool inked = false;
  for (int x = PillButton::horizontalPadding; x < PillButton::horizontalPadding + 13; ++x)
    inked = inked || closeTo(pointColour(dessert, x, middle), Theme::ink(), 40);
  EXPECT_TRUE(inked) << "the clock symbol";

  fixture.model().settings().setTheme(AppTheme::serious);
  // The button is asked for again after the theme switch, as the plain look may hold another
  // widget than the pointer taken above.
  ASSERT_NE(qobject_cast<QPushButton*>(footer.button()), nullptr);
  EXPECT_EQ(footer.button()->text(), "목록에서 뺀 세션 3개");
  EXPECT_FALSE(qobject_cast<QPushButton*>(footer.button())->icon().isNull());
  footer.adjustSize();
  keepWidgetPicture(renderOverWhite(footer, 2), "past-friends-footer-plain");

  footer.button()->click();
  EXPECT_NE(fixture.appWindows().pastFriends(), nullptr);
}

}  // namespace
