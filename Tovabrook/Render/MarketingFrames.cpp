/*
 * Composes the drag and done animations and renders them to images. For each frame number a state
 * is worked out, turned into a sheet item and drawn offscreen with the art clock frozen at that
 * state's time, so the result doesn't depend on when it is rendered. The friends come from the
 * model's store and are copied before the first frame. `dragFrame` and `doneFrame` build single
 * frames and keep nothing between calls.
 */
#include "Render/MarketingFrames.h"

#include <optional>
#include <string>

#include "Animations/DoneBurst.h"
#include "L10n/Localizer.h"
#include "Model/AppModel.h"
#include "Palette/Palette.h"
#include "Picture/OffscreenImage.h"
#include "Render/MarketingCursor.h"
#include "Render/MarketingDock.h"
#include "Render/MarketingStrip.h"
#include "Render/SheetPicture.h"
#include "Sheets/SheetLayers.h"
#include "Sheets/SheetStack.h"
#include "Tags/NameTag.h"
#include "View/CharacterView.h"

namespace Marketing {

namespace {

constexpr double dragScale = 1.3;
constexpr double doneScale = 2.4;
// Must match an id among the store's friends, or `doneFrames` returns nothing.
constexpr const char* doneFriendID = "sample-done-1";

// Has no size of its own: it expands in both directions to cover the frame it is layered in.
SheetItem filling(QColor colour) {
  return SheetItem::empty()
      .expanded(Qt::Horizontal | Qt::Vertical)
      .background(SheetFill::colour(colour));
}

ArtEnvironment frozenAt(double time) {
  ArtEnvironment environment;
  environment.frozenTime = time;
  return environment;
}

// Calls `frame` with 0 to count − 1; it returns the item and the art time to draw it at. A frame
// that can't be rendered is left out, so the list may be shorter than `count`.
template <typename MakeFrame>
std::vector<QImage> rendered(int count, double scale, MakeFrame frame) {
  std::vector<QImage> images;
  for (int w = 0; w < count; ++w) {
    auto [item, time] = frame(w);
    if (std::optional<QImage> image =
            OffscreenImage::of(SheetPicture{std::move(item)}, scale, frozenAt(time)))
      images.push_back(std::move(*image));
  }
  return images;
}

}  // namespace

// The order is that of the ids here, not of the store. An id that isn't found is skipped, which
// moves the later ones forward.
std::vector<Friend> dragFriends(const std::vector<Friend>& friends) {
  std::vector<Friend> chosen;
  for (const char* id : {"sample-working-1", "sample-answer", "sample-done-1", "sample-drowsy"})
    if (const Friend* found = findFriend(friends, id)) chosen.push_back(*found);
  return chosen;
}

SheetItem dragFrame(const std::vector<Friend>& chosen, const DragFrameState& state) {
  const QSizeF canvas(560, 232);
  MarketingStrip carried;
  carried.friends = chosen;
  carried.canvas = {canvas.width(), canvas.height()};
  carried.dockReserve = 64;
  carried.offset = state.offset;
  carried.drag = state.drag;
  // The third friend is the one carried, `sample-done-1` when all four were found. With fewer than
  // three, none is marked as grabbed.
  if (state.grabbed && chosen.size() > 2) carried.grabbed = chosen[2].id;

  // Layers run from back to front, so the full-size background has to come first.
  std::vector<SheetItem> layers{filling(QColor(246, 233, 241)), SheetPicture::layer(carried)};
  // Index 2 is the grabbed friend again; the two must change together. Without a tip there is no
  // pointer layer.
  if (const std::optional<Point> tip = carried.pointerTip(2, {4, 2}))
    layers.push_back(SheetPicture::layer(MarketingCursor{state.pressed})
                         .offset({tip->x, tip->y})
                         .named("pointer"));
  layers.push_back(SheetPicture::layer(MarketingDock{40})
                       .framed(canvas.width(), canvas.height(), Qt::AlignBottom | Qt::AlignHCenter)
                       .offset({0, -5}));
  return SheetLayers::stacked(Qt::AlignTop | Qt::AlignLeft, std::move(layers))
      .framed(canvas.width(), canvas.height())
      .clipped(0);
}

// Stacks the character with its burst above the name tag, on a frame of 300 by 250. At a scale of
// 2.4 that comes to 720 by 600.
SheetItem doneFrame(const Friend& friendRecord, Instant now, const DoneFrameState& state) {
  const CharacterView character(friendRecord.character, state.state, 120);
  const DoneBurst burst{state.burstStart, 78};
  const SheetItem celebrated = SheetItem::painted(
      {120, 120},
      [character, burst](QPainter& painter, const QRectF& rect, const SheetContext& context) {
        // The burst is handed the character as content to draw and decides how to paint it, so the
        // two share one art time.
        const ArtContent drawn{
            [character](QPainter& canvas, const QRectF& frame, double t,
                        const ArtEnvironment& environment) {
              character.paint(canvas, frame.topLeft(), t, environment);
            },
            [](const ArtEnvironment& environment, double after, double frameInterval) {
              return CharacterView::nextUpdate(environment, after, frameInterval);
            }};
        burst.paint(painter, rect, context.artTime(), context.art, drawn);
      });
  const NameTag tag{friendRecord.name, state.state, friendRecord.origin, friendRecord.remoteControl,
                    now - state.stateAge};
  const SheetItem tagItem =
      SheetItem::painted(tag.size(now, Localizer::current()),
                         [tag, now](QPainter& painter, const QRectF& rect, const SheetContext&) {
                           tag.paint(painter, rect.topLeft(), now);
                         });
  const SheetItem column =
      SheetStack::vertical(Qt::AlignHCenter, 8, {celebrated, tagItem}).offset({0, 4});
  return SheetLayers::stacked(Qt::AlignCenter,
                              {filling(Palette::tile(CorvelState::done())), column})
      .framed(300, 250)
      .clipped(0);
}

std::vector<QImage> dragFrames(AppModel& model) {
  const std::vector<Friend> chosen = dragFriends(model.store().friends.value());
  return rendered(DragFrameState::frameCount, dragScale, [&](int w) {
    const DragFrameState state = dragFrameState(w);
    // The frozen clock must be the state's own time, as the drag record's times are counted on it.
    return std::pair{dragFrame(chosen, state), state.time};
  });
}

std::vector<QImage> doneFrames(AppModel& model, Instant now) {
  const Friend* found = findFriend(model.store().friends.value(), doneFriendID);
  // No such friend means no frames, and the caller gets an empty list.
  if (!found) return {};
  const Friend friendRecord = *found;
  return rendered(DoneFrameState::frameCount, doneScale, [&](int w) {
    // The burst starts at 1.9 s, so frame 48, at 1.92 s, is the first to show the friend done.
    const DoneFrameState state = doneFrameState(w);
    return std::pair{doneFrame(friendRecord, now, state), state.time};
  });
}

}  // namespace Marketing
