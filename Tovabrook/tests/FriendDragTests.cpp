/*
 * Checks a friend's drag from both ends: DraggableFriend builds the payload text, the preview
 * pixmap and the hot spot, and the map view takes dropped text. The geometry tests share one
 * finished friend and need no window. The map test sends drag events straight to the view, so no
 * real pointer drag runs, and the model counts a drop only once the event loop has turned.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "Corvel/DraggableFriend.h"
#include "MapFixture.h"

namespace {

const Friend pudding{.id = "sess-1", .name = "푸딩", .state = CorvelState::done()};

TEST(DraggableFriend, AMapFriendsPreviewStandsItsCharacterAtTheTop) {
  const DraggableFriend source{pudding, 30, Qt::AlignTop | Qt::AlignHCenter, 4};
  // At a pixel ratio of 2 the 60 by 60 preview holds 120 by 120 pixels. The character is centred
  // across, (60 - 30) / 2 = 15, and starts 4 down.
  const DraggableFriend::Drag drag = source.drag(MapFriend::box, QPointF(20, 25), 2, {}, 0);
  EXPECT_EQ(drag.payload->text(), "sess-1");
  EXPECT_EQ(drag.pixmap.size(), QSize(120, 120));
  EXPECT_EQ(drag.pixmap.deviceIndependentSize(), QSizeF(60, 60));
  EXPECT_EQ(drag.hotSpot, QPoint(20, 25));
  EXPECT_EQ(source.characterRect(MapFriend::box), QRectF(15, 4, 30, 30));
  const QImage image = drag.pixmap.toImage();
  keepWidgetPicture(image, "drag-preview-map");
  // Image pixels are twice the logical ones: (60, 38) is (30, 19), the centre of a character
  // spanning 4 to 34, and row 110 is 55, below it.
  EXPECT_GT(qAlpha(image.pixel(60, 38)), 200) << "the character's middle";
  EXPECT_EQ(qAlpha(image.pixel(60, 110)), 0) << "nothing under it";
}

TEST(DraggableFriend, PreviewsAreAtLeastTheViewPickedUp) {
  // size, top, frame, preview
  const std::vector<std::tuple<double, double, QSizeF, QSizeF>> table = {
      {30, 0, QSizeF(30, 30), QSizeF(30, 30)},
      {30, 0, DraggableFriend::unknownFrame, QSizeF(34, 34)},
      {30, 4, QSizeF(60, 20), QSizeF(60, 34)},
      {30, 0, QSizeF(10, 10), QSizeF(30, 30)},
  };
  // Each side is the larger of the frame and the character, with the top inset added to the
  // height: 30 + 4 = 34 beats a frame height of 20.
  for (const auto& [size, top, frame, preview] : table) {
    const DraggableFriend source{pudding, size, Qt::AlignCenter, top};
    EXPECT_EQ(source.previewSize(frame), preview) << frame.width() << "x" << frame.height();
    EXPECT_EQ(source.drag(frame, {}, 1, {}, 0).pixmap.size(), preview.toSize());
  }
  const DraggableFriend centred{pudding, 30, Qt::AlignCenter, 0};
  EXPECT_EQ(centred.characterRect(QSizeF(40, 40)), QRectF(5, 5, 30, 30));
}

TEST(CorvelMapView, TakesDroppedTextAsTheMapTargetOnTheNextTurn) {
  MapFixture map;
  map.show({mapFriend("a", "푸딩", CorvelState::done())});
  QMimeData text;
  text.setText("a");
  QDragEnterEvent enter(QPoint(100, 100), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(map.view, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(map.view, &drop);
  EXPECT_TRUE(drop.isAccepted());
  // Accepting the drop must not reach the model yet; the count moves from 0 to 1 only in
  // processEvents.
  EXPECT_EQ(map.model().drops(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(map.model().drops(), 1);
  EXPECT_FALSE(map.model().toast().has_value());

  QMimeData other;
  other.setData("application/x-other", "a");
  QDragEnterEvent refused(QPoint(100, 100), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(map.view, &refused);
  EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
