/*
 * Builds a still picture of four scene panels as a tree of SheetItem pieces, in the constructor,
 * so later calls to size() and paint() only read the finished layout. The sheet stacks a heading
 * over two rows of two panels, and a panel lays its sample friends over a painted scene. The same
 * `now` reaches the friends' ages and the name tags, so the picture doesn't depend on when it is
 * painted.
 */
#include "Sheets/SceneSheetView.h"

#include <memory>
#include <string>
#include <vector>

#include "Scene/SceneKind.h"
#include "Scenes/SceneView.h"
#include "Sheets/SheetArt.h"
#include "Sheets/SheetFrame.h"
#include "Sheets/SheetLayers.h"
#include "Sheets/SheetStack.h"
#include "Sheets/SheetText.h"
#include "Tags/NameTag.h"
#include "View/CharacterView.h"

namespace {

using ArtFonts::Weight;

SheetItem panel(std::size_t p, std::string title, const SceneView& scene, Instant now,
                const std::shared_ptr<const Localizer>& localizer) {
  // The scene goes in first because layers paint from back to front. Its painter holds its own
  // copy of the scene, as it runs long after this call has returned.
  std::vector<SheetItem> layers = {
      SheetItem::painted({SceneSheetView::panelWidth, SceneSheetView::panelHeight},
                         [scene](QPainter& painter, const QRectF& rect, const SheetContext&) {
                           scene.paint(painter, rect);
                         })};
  const auto& friends = SceneSheetView::friends();
  for (std::size_t i = 0; i < friends.size(); ++i) {
    const SceneSheetView::Friend& sample = friends[i];
    std::optional<Instant> since;
    if (sample.ago) since = now - *sample.ago;
    // Friends 0 and 5 share the id pudding, so the last one gets 1 here to keep the two
    // assignments different.
    const CharacterAssignment assignment{sample.id, i == 5 ? 1 : 0};
    // The offset has to wrap the name: a lookup of "friend.p.i" then gives the moved rectangle.
    // Named after the offset, the piece would report the panel's top left corner.
    layers.push_back(
        SheetStack::vertical(
            Qt::AlignHCenter, 4,
            {SheetArt::character(CharacterView(assignment, sample.state, 110)),
             SheetArt::nameTag({sample.name, sample.state, sample.origin, false, since}, now,
                               localizer)})
            .framed(200, std::nullopt)
            .named("friend." + std::to_string(p) + "." + std::to_string(i))
            .offset(SceneSheetView::friendOffset(i)));
  }
  return SheetStack::vertical(Qt::AlignLeft, 8,
                              {SheetText::rounded(std::move(title), 16, Weight::bold),
                               SheetLayers::stacked(Qt::AlignLeft | Qt::AlignTop, std::move(layers))
                                   .framed(SceneSheetView::panelWidth, SceneSheetView::panelHeight,
                                           Qt::AlignLeft | Qt::AlignTop)
                                   .clipped(18)
                                   .named("panel." + std::to_string(p))});
}

SheetItem sheet(Instant now, const std::shared_ptr<const Localizer>& localizer) {
  return SheetFrame::around({
      SheetText::rounded(localizer->lookup("토바브룩 · 배경 3종"), 24, Weight::heavy),
      SheetStack::horizontal(
          Qt::AlignVCenter, 18,
          {panel(0, "들판 · 07–17시", SceneView(SceneKind::meadow, SceneKind::meadow, 0), now,
                 localizer),
           panel(1, "구름 섬 노을 · 17–21시",
                 SceneView(SceneKind::sunsetClouds, SceneKind::sunsetClouds, 0), now, localizer)}),
      SheetStack::horizontal(
          Qt::AlignVCenter, 18,
          {panel(2, "밤 방 · 21–07시", SceneView(SceneKind::nightRoom, SceneKind::nightRoom, 0),
                 now, localizer),
           panel(3, "바뀌는 중 · 20:45 (노을 → 밤, 50%)",
                 SceneView(SceneKind::sunsetClouds, SceneKind::nightRoom, 0.5), now, localizer)}),
  });
}

}  // namespace

const std::array<SceneSheetView::Friend, 6>& SceneSheetView::friends() {
  // Built on the first call and kept until the program ends, so the returned reference and the
  // references panel() takes stay valid.
  static const std::array<Friend, 6> list = {{
      {CharacterID::pudding, CorvelState::working(), "todo-app", SessionOrigin::terminal, 240},
      {CharacterID::macaron, CorvelState::needsAttention(AttentionKind::approval, "Bash"),
       "블로그-리뉴얼", SessionOrigin::terminal, 30},
      {CharacterID::bungeoppang, CorvelState::done(), "api-server", SessionOrigin::terminal, 20},
      {CharacterID::mochi, CorvelState::drowsy(), "dotfiles", SessionOrigin::desktop, 1500},
      {CharacterID::softserve, CorvelState::asleep(), "design-system", SessionOrigin::terminal,
       7200},
      {CharacterID::pudding, CorvelState::deepSleep(), "old-spike", SessionOrigin::background,
       259200},
  }};
  return list;
}

QPointF SceneSheetView::friendOffset(std::size_t i) {
  // Three friends to a row: friend 4 has column 1 and row 1, so it stands at 30 + 225 = 255 and 52
  // + 186 = 238. The last column ends at 30 + 450 + 200 = 680, inside the panel's 720.
  return {30 + 225 * static_cast<double>(i % 3), 52 + 186 * static_cast<double>(i / 3)};
}

// The localizer is copied into shared ownership, so the name tags can still paint after the
// caller's object is gone.
SceneSheetView::SceneSheetView(Instant now, const Localizer& localizer)
    : layout_(sheet(now, std::make_shared<const Localizer>(localizer))) {}
