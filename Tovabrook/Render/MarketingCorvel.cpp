/*
 * Lays out the window's content once, in the constructor, at the size given. The selection and the
 * theme are read there and not followed later, so a change in the model needs a new widget. The
 * static helpers turn the size into the main area's width, the map's scale and the number of board
 * rows; painting only lays the scene's colour under the map.
 */
#include "Render/MarketingCorvel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QPainter>

#include "Corvel/BoardFooterBand.h"
#include "Corvel/CorvelMapView.h"
#include "Corvel/CorvelUnderMap.h"
#include "Corvel/FriendDetail.h"
#include "Corvel/ScaledFit.h"
#include "Corvel/SessionBoardContent.h"
#include "Model/AppModel.h"
#include "Scenes/SceneTint.h"

namespace {

constexpr double mapWidth = 778;
constexpr double mapHeight = 628;
constexpr double margin = 12;
constexpr double boardBottomInset = 56;
constexpr double boardHeader = 160;
constexpr double boardRow = 46;

}  // namespace

double MarketingCorvel::mainWidth(double width, double detailWidth, bool selected) {
  return selected ? width - detailWidth : width;
}

// At a height of 628, 412 points remain for rows, which is 8.96 rows and so 8. At 200 the
// remainder is negative, and the limit is 0.
int MarketingCorvel::rowLimit(double height) {
  return std::max(
      0, static_cast<int>(std::floor((height - boardBottomInset - boardHeader) / boardRow)));
}

// The tighter of the two directions decides: a height of 338 leaves 314 for the map's 628 and
// gives 0.5, if the width allows as much.
double MarketingCorvel::mapScale(double height, double mainWidth) {
  return std::min({(height - 2 * margin) / mapHeight, (mainWidth - 2 * margin) / mapWidth, 1.0});
}

MarketingCorvel::MarketingCorvel(AppModel& model, SceneKind scene, QSizeF size, Instant now,
                                 double detailWidth, QWidget* parent)
    : QWidget(parent), scene_(scene), dessert_(model.settings().theme() == AppTheme::dessert) {
  resize(size.toSize());
  const std::optional<Friend> selected = model.selectedFriend();
  mainWidth_ = mainWidth(size.width(), detailWidth, selected.has_value());
  const int main = static_cast<int>(std::lround(mainWidth_));
  const int height = static_cast<int>(std::lround(size.height()));

  // The main area clips what is larger than it.
  auto* area = new QWidget(this);
  area->setGeometry(0, 0, main, height);
  if (dessert_) {
    auto* fit = new ScaledFit(mapScale(size.height(), mainWidth_), area);
    fit->add(std::make_unique<CorvelMapView>(model, 5, scene));
    fit->add(std::make_unique<CorvelUnderMap>(model, mapWidth));
    // Measured only after both parts are added, since the natural size depends on them.
    const QSizeF fitted = fit->naturalSize() * fit->scale();
    // Centred across the main area but held to the top margin. The sizes round up so that a
    // fraction of a point isn't cut off.
    fit->setGeometry(static_cast<int>(std::lround((mainWidth_ - fitted.width()) / 2)),
                     static_cast<int>(margin), static_cast<int>(std::ceil(fitted.width())),
                     static_cast<int>(std::ceil(fitted.height())));
  } else {
    auto* board =
        new SessionBoardContent(model, now, boardBottomInset, rowLimit(size.height()), {}, area);
    board->setGeometry(0, 0, main, height);
    auto* band = new BoardFooterBand(model, area);
    band->setGeometry(0, height - BoardFooterBand::bandHeight, main, BoardFooterBand::bandHeight);
  }
  if (selected) {
    // The pane starts at the rounded main width, the same edge the area ends at, which leaves no
    // gap or overlap.
    auto* detail = new FriendDetail(model, *selected, now, this);
    detail->setGeometry(main, 0, static_cast<int>(std::lround(detailWidth)), height);
  }
}

void MarketingCorvel::paintEvent(QPaintEvent*) {
  // Only the dessert look needs the tint; it stops at the main area's edge.
  if (!dessert_) return;
  QPainter painter(this);
  painter.fillRect(QRectF(0, 0, mainWidth_, height()), SceneTint::window(scene_));
}
