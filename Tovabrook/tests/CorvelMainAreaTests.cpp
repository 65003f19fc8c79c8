/*
 * Drives the main area through a whole window and checks what follows from changes outside it: the
 * window being shown or hidden, the scene setting, and the friends in the store. The tests change
 * the model or the frame, let the widgets settle, and then read the area's pointers, geometry and
 * rendered pixels. The clock is the fixture's own now, so time moves just when a test moves it.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "CorvelWindowFixture.h"
#include "Scenes/SceneTint.h"
#include "Windows/CorvelMainArea.h"
#include "Windows/CorvelMapArea.h"

namespace {

TEST(CorvelMainArea, ItsTickRunsEveryThirtySecondsOnlyWhileTheWindowCanBeSeen) {
  CorvelWindowFixture window;
  CorvelMainArea& main = *window.content->mainArea();
  ASSERT_TRUE(window.show());
  EXPECT_TRUE(main.tickTimer().isActive());
  EXPECT_EQ(main.tickTimer().interval(), 30'000);
  // Calling tick() directly after moving the clock checks the reading itself, without waiting out
  // the 30 second interval.
  window.base.now = window.base.now + 45;
  main.tick();
  EXPECT_EQ(main.tickTime(), window.base.now);
  window.frame->hide();
  // Hiding reaches the holder through events, so the timer is looked at after the pause has
  // arrived.
  ASSERT_TRUE(waitFor([&] { return window.holder->paused(); }));
  EXPECT_FALSE(main.tickTimer().isActive());
  // Shown again, it reads the clock at once.
  window.base.now = window.base.now + 600;
  ASSERT_TRUE(window.show());
  EXPECT_TRUE(main.tickTimer().isActive());
  EXPECT_EQ(main.tickTime(), window.base.now);
}

TEST(CorvelMainArea, AnotherSceneBuildsTheMapOverItsBackdrop) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  CorvelMainArea& main = *window.content->mainArea();
  ASSERT_EQ(main.mapArea()->scene(), SceneKind::meadow);
  window.model().settings().setSceneMode(SceneMode::nightRoom);
  settleWidgets();
  // The map area is asked for again here, because a pointer taken before the change need not
  // survive the rebuild.
  ASSERT_NE(main.mapArea(), nullptr);
  EXPECT_EQ(main.mapArea()->scene(), SceneKind::nightRoom);
  EXPECT_EQ(main.mapArea()->geometry(), main.rect());
  const QImage image = window.picture("corvel-window-night");
  const QPoint corner = window.inPicture({3, 3});
  EXPECT_TRUE(
      closeTo(pointColour(image, corner.x(), corner.y()), SceneTint::window(SceneKind::nightRoom)));
}

TEST(CorvelMainArea, TheEmptyCardStandsCentredOverEitherLookWhileNobodyIsLive) {
  for (const char* theme : {"dessert", "serious"}) {
    CorvelWindowFixture window(nlohmann::json{{"theme", theme}});
    ASSERT_TRUE(window.show());
    CorvelMainArea& main = *window.content->mainArea();
    EXPECT_EQ(main.emptyCard(), nullptr) << theme;
    window.model().store().showSample({}, SampleCorvel::pastFriends(window.base.now, true));
    settleWidgets();
    EmptyCorvel* card = main.emptyCard();
    ASSERT_NE(card, nullptr) << theme;
    EXPECT_TRUE(card->isVisible());
    // QRect::center() rounds to whole pixels, so an odd and an even size can put the two centres
    // one pixel apart.
    EXPECT_LE((card->geometry().center() - main.rect().center()).manhattanLength(), 1) << theme;
    const QImage image = window.picture(std::string("corvel-window-empty-") + theme);
    const QPoint middle = window.inPicture(card->geometry().center());
    EXPECT_FALSE(
        closeTo(pointColour(image, middle.x(), middle.y()), SceneTint::window(SceneKind::meadow)))
        << theme;
    window.model().store().showSample(SampleCorvel::friends(window.base.now, true), {});
    settleWidgets();
    EXPECT_EQ(main.emptyCard(), nullptr) << theme;
  }
}

}  // namespace
