/*
 * Checks a widget that paints an animated character: the box it covers, its accessible name, when
 * its timeline runs and which pixels it fills. The fixture puts the widget in a 400 by 400 owner
 * with a clock that stands still and a scheduler that never fires, so nothing moves by itself. A
 * test changes the visibility, place or environment and reads the result at once.
 */
#include <functional>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "Art/CharacterWidget.h"
#include "Motion/ArtTime.h"
#include "WidgetPictures.h"

namespace {

// Holds the one pending wake-up for the test to inspect.
class HeldScheduler : public TimelineScheduler {
 public:
  // The widget takes the scheduler over, so the flag lives outside it, where the test can still
  // read it.
  explicit HeldScheduler(bool& armed) : armed_(armed) {}
  // The callback is dropped, so no wake-up ever runs; the flag records just that one is pending.
  void wakeAfter(double, std::function<void()>) override { armed_ = true; }
  void cancel() override { armed_ = false; }

 private:
  bool& armed_;
};

struct Fixture {
  QWidget owner;
  bool armed = false;
  CharacterWidget* widget;

  explicit Fixture(ArtEnvironment environment = {}) {
    owner.resize(400, 400);
    widget = new CharacterWidget(
        CharacterView({CharacterID::pudding, 2}, CorvelState::working(), 64),
        std::move(environment), [] { return Instant(ArtTime::secondsFrom1970To2001 + 100); },
        std::make_unique<HeldScheduler>(armed), &owner);
  }
};

TEST(CharacterWidget, CoversTheOverflowBoxAroundItsFrame) {
  Fixture fixture;
  fixture.widget->placeAt({100, 120});
  const CharacterView view({CharacterID::pudding, 2}, CorvelState::working(), 64);
  // The overflow box is relative to the frame's corner, hence the shift to the place given;
  // rounding outward to whole pixels keeps fractional edges inside.
  EXPECT_EQ(fixture.widget->geometry(),
            view.overflowRect({}, 0).translated(100, 120).toAlignedRect());
}

TEST(CharacterWidget, IsNamedByItsLabelAndLetsClicksThrough) {
  Fixture fixture;
  EXPECT_EQ(fixture.widget->accessibleName().toStdString(), "푸링, 진행 중");
  EXPECT_TRUE(fixture.widget->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_FALSE(fixture.widget->autoFillBackground());
}

TEST(CharacterWidget, AnimatesOnlyWhileShown) {
  Fixture fixture;
  EXPECT_FALSE(fixture.widget->timeline().isRunning());
  fixture.owner.show();
  EXPECT_TRUE(fixture.widget->timeline().isRunning());
  EXPECT_TRUE(fixture.armed);
  fixture.widget->hide();
  EXPECT_FALSE(fixture.widget->timeline().isRunning());
  EXPECT_FALSE(fixture.armed);
  fixture.widget->show();
  EXPECT_TRUE(fixture.widget->timeline().isRunning());
  // Hiding the parent has to stop the timeline too, though the widget itself was not told to hide.
  fixture.owner.hide();
  EXPECT_FALSE(fixture.widget->timeline().isRunning());
}

TEST(CharacterWidget, StepsAtTheRefreshRateOfItsWindowsScreen) {
  Fixture fixture;
  EXPECT_EQ(fixture.widget->timeline().screen(), nullptr);
  fixture.owner.show();
  ASSERT_NE(fixture.owner.screen(), nullptr);
  EXPECT_EQ(fixture.widget->timeline().screen(), fixture.owner.screen());
}

TEST(CharacterWidget, PaintsTheCharacterAndNoBackground) {
  Fixture fixture;
  fixture.widget->placeAt({100, 120});
  fixture.owner.show();
  QImage image(fixture.widget->size() * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  image.fill(Qt::transparent);
  // Without DrawWindowBackground in the flags, Qt adds no background of its own, so the clear
  // corner tested below means something.
  fixture.widget->render(&image, {}, {}, QWidget::DrawChildren);
  keepWidgetPicture(image, "corvel-character-widget");
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  // The pudding's custard, lightened by the variant's hue turn, under its face centre.
  const QPointF face =
      QPointF(100, 120) - QPointF(fixture.widget->pos()) + QPointF(70, 90) * 64 / 140;
  // The face lies at (70, 90) * 64 / 140, about (32, 41.1), from the frame's corner; doubling
  // turns that into the image's device pixels.
  EXPECT_EQ(qAlpha(image.pixel((face * 2).toPoint())), 255);
}

TEST(CharacterWidget, ACarriedCharacterGrowsItsBox) {
  ArtEnvironment carried;
  carried.dragState = CorvelDragState(0, false);
  carried.dragState->fixed = DragPose::lifted;
  Fixture fixture;
  fixture.widget->placeAt({100, 120});
  const QRect resting = fixture.widget->geometry();
  // No second placeAt follows: the new environment alone must resize the box, or the lifted
  // drawing would be clipped.
  fixture.widget->setEnvironment(carried);
  EXPECT_TRUE(fixture.widget->geometry().contains(resting));
  EXPECT_GT(fixture.widget->geometry().width(), resting.width());
}

}  // namespace
