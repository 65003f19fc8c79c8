#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "BusWait.h"
#include "Corvel/CorvelMapView.h"
#include "Corvel/CorvelUnderMap.h"
#include "Corvel/ScaledFit.h"
#include "Map/CorvelMap.h"
#include "ModelFixture.h"
#include "Samples/SampleCorvel.h"

namespace {

int up(double points) { return static_cast<int>(std::ceil(points)); }

// The map and the band under it over the sample friends, as the window stacks them.
struct Stack {
  explicit Stack(double scale) : fit(scale) {
    model().store().showSample(SampleCorvel::friends(base.now, true), {});
    map = &fit.add(std::make_unique<CorvelMapView>(model(), 5, SceneKind::meadow));
    band = &fit.add(std::make_unique<CorvelUnderMap>(model(), CorvelMap::width));
  }
  AppModel& model() { return base.model(); }

  ModelFixture base;
  ScaledFit fit;
  CorvelMapView* map = nullptr;
  CorvelUnderMap* band = nullptr;
};

TEST(ScaledFit, TakesNoRoomWithoutViews) {
  ScaledFit fit(0.9);
  EXPECT_EQ(fit.naturalSize(), QSizeF(0, 0));
  EXPECT_EQ(fit.sizeHint(), QSize(0, 0));
}

TEST(ScaledFit, StacksItsViewsAtTheScaleAndTakesTheirScaledSize) {
  for (const double scale : {1.0, 0.8, 646.0 / 778}) {
    Stack stack(scale);
    const QSizeF map = stack.map->naturalSize();
    const QSizeF band = stack.band->naturalSize();
    EXPECT_EQ(stack.fit.naturalSize(), QSizeF(778, map.height() + band.height())) << scale;
    EXPECT_EQ(stack.map->scale(), scale);
    EXPECT_EQ(stack.band->scale(), scale);
    EXPECT_EQ(stack.map->geometry(), QRect(0, 0, up(map.width() * scale), up(map.height() * scale)))
        << scale;
    EXPECT_EQ(stack.band->geometry().topLeft(), QPoint(0, stack.map->height())) << scale;
    EXPECT_EQ(stack.fit.size(), QSize(up(778 * scale), stack.map->height() + stack.band->height()))
        << scale;
  }
}

TEST(ScaledFit, ANewScaleResizesTheDrawingButNeverLaysTheMapOutAgain) {
  Stack stack(1);
  const SeatMap seats = stack.model().seats;
  ASSERT_FALSE(seats.empty());
  const QSizeF natural = stack.fit.naturalSize();
  stack.fit.setScale(0.8);
  QCoreApplication::processEvents();
  EXPECT_EQ(stack.fit.naturalSize(), natural);
  EXPECT_EQ(stack.model().seats, seats);
  EXPECT_EQ(stack.map->width(), up(778 * 0.8));
  EXPECT_EQ(stack.fit.size().height(), stack.map->height() + stack.band->height());
  for (const double refused : {0.0, -1.0, std::nan("")}) {
    stack.fit.setScale(refused);
    EXPECT_EQ(stack.fit.scale(), 0.8) << refused;
  }
}

TEST(ScaledFit, FollowsAViewThatGrows) {
  Stack stack(0.9);
  // A stack lays itself out again only while shown.
  stack.fit.show();
  const int before = stack.fit.height();
  std::vector<Friend> many = SampleCorvel::friends(stack.base.now, true);
  for (int i = 0; i < 40; ++i) {
    Friend more = many.back();
    more.id = "more-" + std::to_string(i);
    many.push_back(more);
  }
  stack.model().store().showSample(many, {});
  ASSERT_TRUE(waitFor([&] { return stack.fit.height() > before; }));
  EXPECT_GT(stack.map->naturalSize().height(), 487);
  EXPECT_EQ(stack.fit.height(), stack.map->height() + stack.band->height());
}

}  // namespace
