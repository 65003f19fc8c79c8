/*
 * Tests a friend on the map in three parts: the bubble's text and shape, the painted figure with
 * its name tag, and the context menu. The painting tests draw on a small white canvas at a frozen
 * time and compare pixels or whole strips of rows, using tagRect and ringRect, moved by the
 * drawing offset, to find where to look. The menu tests run against a model fixture and check
 * titles, enabled states and when a chosen item takes effect.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "Art/ActionMenuItem.h"
#include "Corvel/FriendMenu.h"
#include "Corvel/MapBubble.h"
#include "Corvel/MapFriend.h"
#include "ModelFixture.h"
#include "Style/Theme.h"
#include "WidgetPictures.h"

namespace {

// The same time that drawn passes to paint. With time standing still, two drawings differ by the
// changed field alone, which the strip comparisons below depend on.
const ArtEnvironment frozen{.frozenTime = 1000.5};

MapFriend friendView(Friend f, CorvelPlace place = CorvelPlace::workshop) {
  MapFriend view;
  view.friendRecord = std::move(f);
  view.place = place;
  return view;
}

// The friend drawn with its column's top left at (20, 20), over white.
QImage drawn(const MapFriend& view, const std::string& name) {
  useLightLook();
  QImage image(100, 110, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  view.paint(painter, {20, 20}, 1000.5, frozen);
  // Painting has to finish before the image is saved and returned.
  painter.end();
  keepWidgetPicture(image, name);
  return image;
}

// The colour that results from painting at this opacity over white. A channel of 100 at 0.55 gives
// 55 + 114.75 = 169.75, cut to 169; the callers' tolerance of 3 absorbs the cut.
QColor over(const QColor& colour, double opacity) {
  const auto mix = [opacity](int c) { return static_cast<int>(c * opacity + 255 * (1 - opacity)); };
  return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

TEST(MapBubble, SaysWhereAWalkerGoesElseItsDetailElseItsState) {
  struct Case {
    std::string name;
    std::optional<std::string> detail;
    CorvelState state;
    CorvelPlace place;
    bool walking;
    std::optional<std::string> expected;
  };
  const Localizer korean = Localizer::korean();
  // The rows follow the order of precedence. Walking wins over a detail, a friend seated in the
  // dorm has no bubble even with a detail, and an empty detail counts as none. The "%@" row would
  // come out changed if the detail were passed through a format.
  const std::vector<Case> cases = {
      {"to the workshop", "테스트 중", CorvelState::working(), CorvelPlace::workshop, true,
       "작업실로 가는 중"},
      {"to the plaza", {}, CorvelState::done(), CorvelPlace::plaza, true, "광장으로 가는 중"},
      {"to the dorm", {}, CorvelState::asleep(), CorvelPlace::dorm, true, "숙소로 가는 중"},
      {"seated in the dorm", "자는 중", CorvelState::asleep(), CorvelPlace::dorm, false, {}},
      {"a detail", "Running the test suite", CorvelState::working(), CorvelPlace::workshop, false,
       "Running the test suite"},
      {"a detail is never formatted", "100% %@ done", CorvelState::working(), CorvelPlace::workshop,
       false, "100% %@ done"},
      {"an empty detail", "", CorvelState::done(), CorvelPlace::plaza, false,
       CorvelState::done().label(korean)},
      {"no detail",
       {},
       CorvelState::drowsy(),
       CorvelPlace::plaza,
       false,
       CorvelState::drowsy().label(korean)},
  };
  for (const Case& c : cases) {
    const Friend f{.id = "a", .state = c.state, .detail = c.detail};
    EXPECT_EQ(MapBubble::text(f, c.place, c.walking, korean), c.expected) << c.name;
  }

  // The Korean text is the lookup key, so a detail that is itself a known key is translated as
  // well, and walking still takes precedence over it.
  const Localizer english = Localizer::english(
      {{"숙소로 가는 중", "Going to the dorm"}, {"허락을 기다려요", "Waiting for approval"}});
  const Friend waiting{.id = "b", .state = CorvelState::working(), .detail = "허락을 기다려요"};
  EXPECT_EQ(MapBubble::text(waiting, CorvelPlace::workshop, false, english),
            "Waiting for approval");
  EXPECT_EQ(MapBubble::text(waiting, CorvelPlace::dorm, true, english), "Going to the dorm");
}

TEST(MapBubble, ALongTextIsCutAtItsWidestAndAShortOneKeepsItsOwnWidth) {
  const MapBubble longOne{"Running the whole integration test suite against staging", 60};
  // The point given is the middle of the bubble's bottom edge: at (100, 50) a width of 60 spans x
  // from 70 to 130.
  const QRectF cut = longOne.rect({100, 50});
  EXPECT_EQ(cut.width(), 60);
  EXPECT_EQ(cut.bottom(), 50);
  EXPECT_EQ(cut.center().x(), 100);
  EXPECT_TRUE(longOne.shownText().ends_with("…"));
  // The same message is too long for 160 as well, so the wider limit is filled exactly.
  const MapBubble wide{longOne.message, 160};
  EXPECT_EQ(wide.rect({100, 50}).width(), 160);

  const MapBubble shortOne{"완료", 160};
  EXPECT_LT(shortOne.rect({100, 50}).width(), 40);
  EXPECT_EQ(shortOne.shownText(), "완료");

  QImage image(200, 60, QImage::Format_ARGB32);
  // On black, white at the second sample can come from nothing but the bubble's own fill. With the
  // left edge at 70, the samples lie at x = 70.5 and x = 73.
  image.fill(Qt::black);
  QPainter painter(&image);
  longOne.paint(painter, {100, 50});
  painter.end();
  keepWidgetPicture(image, "map-bubble-cut");
  EXPECT_TRUE(closeTo(pointColour(image, cut.left() + 0.5, cut.center().y()), Theme::ink(), 30))
      << "the border";
  EXPECT_TRUE(closeTo(pointColour(image, cut.left() + 3, cut.center().y()), Qt::white, 2))
      << "the padding";
}

TEST(MapFriend, ALongNameIsCutAt58) {
  const MapFriend longName = friendView(
      {.id = "a", .name = "아주아주 긴 이름을 가진 친구의 세션", .state = CorvelState::working()});
  EXPECT_EQ(longName.tagRect().width(), 58);
  // Tag coordinates are relative to the friend's column, whose centre is x = 30, so a full tag
  // runs from 1 to 59.
  EXPECT_EQ(longName.tagRect().center().x(), 30);
  EXPECT_TRUE(longName.tagText().ends_with("…"));
  const MapFriend shortName =
      friendView({.id = "b", .name = "보리", .state = CorvelState::working()});
  EXPECT_EQ(shortName.tagText(), "보리");
  EXPECT_LT(shortName.tagRect().width(), 40);
  EXPECT_EQ(shortName.tagRect().top(), 41);

  MapFriend sleeping =
      friendView({.id = "c", .name = "콩", .state = CorvelState::asleep()}, CorvelPlace::dorm);
  EXPECT_EQ(sleeping.tagRect().top(), 47) << "lower in the dorm";
  // The lower position belongs to sitting in the dorm: with the place unchanged, walking alone
  // brings the tag back to 41.
  sleeping.walking = true;
  EXPECT_EQ(sleeping.tagRect().top(), 41);
}

TEST(MapFriend, OnlyAFriendSeatedInThePlazaHasADarkTag) {
  struct Case {
    CorvelPlace place;
    bool walking;
    bool dark;
  };
  for (const Case c :
       {Case{CorvelPlace::plaza, false, true}, Case{CorvelPlace::plaza, true, false},
        Case{CorvelPlace::workshop, false, false}, Case{CorvelPlace::dorm, false, false}}) {
    MapFriend view =
        friendView({.id = "a", .name = "보리보리 보리", .state = CorvelState::done()}, c.place);
    view.walking = c.walking;
    const QImage image = drawn(view, "map-friend-tag");
    // Moved by the offset at which drawn puts the column. The sample 2 pixels inside the left edge
    // hits the tag's fill and not its text.
    const QRectF tag = view.tagRect().translated(20, 20);
    const QColor fill = pointColour(image, tag.left() + 2, tag.center().y());
    EXPECT_TRUE(closeTo(fill, c.dark ? MapFriend::plum() : QColor(Qt::white), 3))
        << static_cast<int>(c.place) << c.walking;
  }
}

TEST(MapFriend, OffTheStripItIsDrawnAtFiftyFivePercent) {
  MapFriend on = friendView({.id = "a", .name = "보리보리 보리", .state = CorvelState::done()},
                            CorvelPlace::plaza);
  on.selected = true;
  // A copy that differs in stripOut alone, so any change of colour between the pictures is the
  // fading.
  MapFriend off = on;
  off.friendRecord.stripOut = true;
  const QImage shown = drawn(on, "map-friend-on-strip");
  const QImage faded = drawn(off, "map-friend-off-strip");
  const QRectF tag = on.tagRect().translated(20, 20);
  EXPECT_TRUE(closeTo(pointColour(faded, tag.left() + 2, tag.center().y()),
                      over(MapFriend::plum(), 0.55), 3));
  // The ring's corner, which the character does not cover, fades as one with it.
  const QRectF ring = MapFriend::ringRect().translated(20, 20);
  // Read from the unfaded picture and not taken from the theme, so that edge smoothing at this
  // pixel is in both sides of the comparison below.
  const QColor ringColour = pointColour(shown, ring.left() + 1, ring.top() + 10);
  EXPECT_TRUE(closeTo(ringColour, Theme::accent(), 40));
  EXPECT_TRUE(
      closeTo(pointColour(faded, ring.left() + 1, ring.top() + 10), over(ringColour, 0.55), 3));
}

TEST(MapFriend, FacingLeftMirrorsTheCharacterButNotTheTag) {
  MapFriend right = friendView({.id = "a",
                                .name = "보리",
                                .state = CorvelState::needsAttention(AttentionKind::approval, "")});
  right.walking = true;
  MapFriend left = right;
  left.facingLeft = true;
  const QImage facingRight = drawn(right, "map-friend-facing-right");
  const QImage facingLeft = drawn(left, "map-friend-facing-left");

  // The character's rows, mirrored about the column's centre at x = 50.
  const int tagTop = static_cast<int>(right.tagRect().top()) + 20;
  // The column's centre is also the centre of the 100 pixel wide image, so mirroring the whole
  // strip mirrors the character in place. The strip ends where the tag starts, at row 41 + 20 =
  // 61.
  const QImage characterRight = facingRight.copy(0, 0, 100, tagTop).mirrored(true, false);
  const QImage characterLeft = facingLeft.copy(0, 0, 100, tagTop);
  // Without this check, a character that looks the same both ways would pass even if nothing were
  // mirrored.
  EXPECT_NE(facingLeft.copy(0, 0, 100, tagTop), facingRight.copy(0, 0, 100, tagTop));
  // Mirrored painting need not match a mirrored picture to the pixel at smoothed edges, so fewer
  // than 20 of the 6100 pixels may differ clearly.
  int different = 0;
  for (int y = 0; y < tagTop; ++y)
    for (int x = 0; x < 100; ++x)
      if (!closeTo(QColor(characterRight.pixel(x, y)), QColor(characterLeft.pixel(x, y)), 40))
        ++different;
  EXPECT_LT(different, 20);
  // The tag's rows must be identical, since mirrored text could not be read.
  EXPECT_EQ(facingLeft.copy(0, tagTop, 100, 110 - tagTop),
            facingRight.copy(0, tagTop, 100, 110 - tagTop));
}

TEST(MapFriend, AHopLiftsTheCharacterAlone) {
  MapFriend still = friendView({.id = "a", .name = "보리", .state = CorvelState::working()});
  MapFriend hopping = still;
  hopping.hop = 3;
  const QImage low = drawn(still, "map-friend-still");
  const QImage high = drawn(hopping, "map-friend-hop");
  const int tagTop = static_cast<int>(still.tagRect().top()) + 20;
  // A hop of 3 moves the picture up by 3 rows: row 8 of the hopping friend is row 11 of the still
  // one, and so on for 40 rows. The tag below stays where it was.
  EXPECT_EQ(high.copy(0, 8, 100, 40), low.copy(0, 11, 100, 40));
  EXPECT_EQ(high.copy(0, tagTop, 100, 110 - tagTop), low.copy(0, tagTop, 100, 110 - tagTop));
}

// A separator is an action too and shows up as an empty title, so indices into this list match
// those of actions().
std::vector<std::string> titles(const QMenu& menu) {
  std::vector<std::string> out;
  for (const QAction* action : menu.actions()) out.push_back(action->text().toStdString());
  return out;
}

// Separators report themselves as enabled, hence the true in third place in the expected lists.
std::vector<bool> enabled(const QMenu& menu) {
  std::vector<bool> out;
  for (const QAction* action : menu.actions()) out.push_back(action->isEnabled());
  return out;
}

TEST(FriendMenu, OffersToEnterToMoveOnOrOffTheStripAndToLetGo) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  QObject context;
  const Friend on{.id = "a", .name = "보리", .state = CorvelState::working()};
  const auto menu = FriendMenu::build(model, on, &context);
  EXPECT_EQ(titles(*menu), (std::vector<std::string>{"들어가기", "줄에서 빼기", "", "보내 주기"}));
  EXPECT_TRUE(menu->actions()[2]->isSeparator());
  EXPECT_EQ(enabled(*menu), (std::vector<bool>{true, true, true, true}));
  for (QAction* action : menu->actions())
    EXPECT_TRUE(action->isSeparator() || qobject_cast<ActionMenuItem*>(action)) << "queued";

  Friend off = on;
  off.stripOut = true;
  EXPECT_EQ(titles(*FriendMenu::build(model, off, &context))[1], "줄에 넣기");
}

TEST(FriendMenu, WhileBusyOnlyTheStripItemStaysAndBusyIsReadOnce) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  QObject context;
  const Friend f{.id = "a", .name = "보리", .state = CorvelState::asleep()};
  // Marking the friend as waking makes it busy, which disables entering and letting go.
  model.store().waking.set({"a"});
  const auto menu = FriendMenu::build(model, f, &context);
  EXPECT_EQ(enabled(*menu), (std::vector<bool>{false, true, true, false}));
  // The menu is a snapshot: clearing the busy state does not enable items that are already built.
  model.store().waking.set({});
  EXPECT_FALSE(menu->actions()[0]->isEnabled()) << "as it was when the menu was built";
}

TEST(FriendMenu, AChosenItemActsAfterTheMenuHasClosed) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  QObject context;
  const Friend f{.id = "a", .name = "보리", .state = CorvelState::working()};
  const auto menu = FriendMenu::build(model, f, &context);
  // Triggering just queues the work. The request starts when the event loop next runs, which
  // processEvents stands for here, so the menu can close first.
  menu->actions()[0]->trigger();
  EXPECT_TRUE(model.inFlight().empty()) << "not yet";
  QCoreApplication::processEvents();
  EXPECT_TRUE(model.inFlight().contains("a"));
}

}  // namespace
