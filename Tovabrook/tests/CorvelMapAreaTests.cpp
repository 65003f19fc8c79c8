/*
 * Checks how the map area fits its map into the room it gets, first by width and then by height.
 * Area builds the whole stack over the sample friends, and resize() must finish before anything is
 * measured, since the layout follows through events. The tests then read the scale, the scroll bar
 * ranges and the map's position.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include "Art/ArtEnvironmentHolder.h"
#include "BoardFixture.h"
#include "BusWait.h"
#include "Corvel/CorvelMapView.h"
#include "Corvel/CorvelUnderMap.h"
#include "Corvel/ScaledFit.h"
#include "ModelFixture.h"
#include "Samples/SampleCorvel.h"
#include "Scenes/SceneTint.h"
#include "WidgetPictures.h"
#include "Windows/CorvelMapArea.h"

namespace {

// The map area over the sample friends, shown at a size.
struct Area {
  Area() {
    useLightLook();
    base.model().store().showSample(SampleCorvel::friends(base.now, true), {});
    auto made = std::make_unique<CorvelMapArea>(base.model(), SceneKind::sunsetClouds);
    // The plain pointer is taken before the holder takes ownership of the area in the next step.
    area = made.get();
    holder = std::make_unique<ArtEnvironmentHolder>(std::move(made));
    holder->setFrozenTime(1000.5);
    holder->show();
  }

  void resize(QSize size) {
    holder->resize(size);
    waitFor([&] { return area->size() == size; });
    settleWidgets();
  }

  QScrollBar& across() { return *area->scrollArea()->horizontalScrollBar(); }
  QScrollBar& down() { return *area->scrollArea()->verticalScrollBar(); }
  int mapLeft() { return area->fit()->mapTo(area, QPoint()).x(); }

  // Declared before the holder and so destroyed after it, which keeps the model alive as long as
  // the area that uses it.
  ModelFixture base;
  CorvelMapArea* area = nullptr;
  std::unique_ptr<ArtEnvironmentHolder> holder;
};

TEST(CorvelMapArea, TheMapShrinksWithTheRoomDownToItsLeastScaleAndThenScrolls) {
  struct Case {
    int width;
    double scale;
    int left;
    bool scrollsAcross;
  };
  // The map is 778 wide with a margin of 12 on both sides, so 802 just fits at full size. At 1200
  // it is centred: (1200 - 778) / 2 = 211. At 647 the scale is 623 / 778, just above 0.8. At 600
  // it would be 576 / 778, about 0.74, so it stays at 0.8 and the 622.4 wide map has to scroll.
  const Case cases[] = {
      {1200, 1.0, 211, false},       {802, 1.0, 12, false}, {670, 646.0 / 778, 12, false},
      {647, 623.0 / 778, 12, false}, {600, 0.8, 12, true},
  };
  Area area;
  // A copy, so that the comparison after each resize is with the seats as they were at the start.
  const SeatMap seats = area.base.model().seats;
  const QSizeF natural = area.area->fit()->naturalSize();
  for (const Case& c : cases) {
    area.resize({c.width, 900});
    EXPECT_DOUBLE_EQ(area.area->scale(), c.scale) << c.width;
    EXPECT_EQ(area.area->map()->scale(), c.scale) << c.width;
    EXPECT_EQ(area.mapLeft(), c.left) << c.width;
    EXPECT_EQ(area.area->fit()->y(), CorvelMapArea::margin) << c.width;
    EXPECT_EQ(area.across().maximum() > 0, c.scrollsAcross) << c.width;
    EXPECT_EQ(area.down().maximum(), 0) << c.width;
    // A resize only redraws: nobody changes seats and the map keeps its natural size.
    EXPECT_EQ(area.base.model().seats, seats) << c.width;
    EXPECT_EQ(area.area->fit()->naturalSize(), natural) << c.width;
  }
  const QImage image = renderOverWhite(*area.holder);
  keepWidgetPicture(image, "corvel-map-area-narrow");
  EXPECT_TRUE(closeTo(pointColour(image, 5, 850), SceneTint::window(SceneKind::sunsetClouds)));
}

TEST(CorvelMapArea, AShortAreaScrollsDownAndItsScrollBarNeverMakesItScrollAcross) {
  Area area;
  area.resize({802, 400});
  EXPECT_GT(area.down().maximum(), 0);
  EXPECT_EQ(area.across().maximum(), 0);
  // At 802 the map would fit exactly, so the width taken by the vertical bar has to come out of
  // the scale, not turn into scrolling across.
  const int room = area.area->scrollArea()->viewport()->width();
  EXPECT_LT(room, 802);
  EXPECT_DOUBLE_EQ(area.area->scale(), (room - 24.0) / 778);
  const QImage image = renderOverWhite(*area.holder);
  keepWidgetPicture(image, "corvel-map-area-short");
}

}  // namespace
