#include "Corvel/MapLayers.h"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "Map/CorvelMap.h"
#include "Map/CorvelPlace.h"
#include "Map/MapBell.h"

namespace {

constexpr double bubbleGap = 3;

std::optional<double> startOf(const std::map<std::string, double>& starts, const std::string& id) {
  const auto found = starts.find(id);
  return found == starts.end() ? std::nullopt : std::optional(found->second);
}

MapLayers::PlacedFriend placedFriend(const MapEvaluation& evaluation, const Friend& f,
                                     CorvelPlace place, const WalkState::Position& at) {
  const double hop =
      at.walking ? std::abs(std::sin((at.point.x + at.point.y) * std::numbers::pi / 19)) * 3 : 0;
  const auto label = evaluation.labels.find(f.id);
  MapFriend view{f,
                 place,
                 label == evaluation.labels.end() ? f.name : label->second,
                 at.walking,
                 at.facingLeft,
                 hop,
                 evaluation.selection == f.id,
                 startOf(evaluation.celebrating, f.id),
                 startOf(evaluation.waking, f.id)};
  return {std::move(view), MapLayers::boxAt(at.point).topLeft()};
}

std::optional<MapLayers::PlacedBubble> bubbleOf(const MapEvaluation& evaluation,
                                                const MapLayers::PlacedFriend& placed) {
  const MapFriend& view = placed.view;
  const std::optional<std::string> text =
      MapBubble::text(view.friendRecord, view.place, view.walking);
  if (!text) return std::nullopt;
  const bool wide = view.walking || evaluation.isFocused(view.friendRecord.id);
  return MapLayers::PlacedBubble{
      view.friendRecord.id,
      {*text, wide ? MapLayers::wideBubble : MapLayers::narrowBubble},
      {placed.topLeft.x() + MapFriend::width / 2, placed.topLeft.y() - bubbleGap}};
}

}  // namespace

QRectF MapLayers::boxAt(Point point) {
  return {QPointF(point.x - 15, point.y - 4), MapFriend::box};
}

MapLayers MapLayers::at(const MapEvaluation& evaluation, const WalkState& walk, double t) {
  MapLayers layers;
  for (const Friend& f : evaluation.still) {
    const Seat& seat = evaluation.shownSeats.at(f.id);
    const Point point = CorvelMap::seatPoint(seat);
    PlacedFriend placed = placedFriend(evaluation, f, seat.place, {point});
    if (!evaluation.isFocused(f.id))
      if (auto bubble = bubbleOf(evaluation, placed)) layers.stillBubbles.push_back(*bubble);
    if (f.state.isUrgent())
      layers.bells.emplace_back(QPointF(point.x + 27, point.y), MapBell::size);
    layers.still.push_back(std::move(placed));
  }
  for (const Friend& f : evaluation.walkers) {
    const auto seat = walk.seats.find(f.id);
    const CorvelPlace place =
        seat != walk.seats.end() ? seat->second.place : CorvelPlace::of(f.state);
    PlacedFriend placed = placedFriend(evaluation, f, place, walk.position(f.id, t));
    std::optional<PlacedBubble> bubble = bubbleOf(evaluation, placed);
    layers.walkers.push_back({std::move(placed), std::move(bubble)});
  }
  for (const std::string& id : evaluation.focused) {
    for (const PlacedFriend& placed : layers.still)
      if (placed.view.friendRecord.id == id)
        if (auto bubble = bubbleOf(evaluation, placed)) layers.focusedBubbles.push_back(*bubble);
  }
  return layers;
}

std::optional<std::string> MapLayers::friendAt(QPointF point) const {
  for (auto walker = walkers.rbegin(); walker != walkers.rend(); ++walker)
    if (walker->placed.box().contains(point)) return walker->placed.view.friendRecord.id;
  for (auto placed = still.rbegin(); placed != still.rend(); ++placed)
    if (placed->box().contains(point)) return placed->view.friendRecord.id;
  return std::nullopt;
}

const MapLayers::PlacedFriend* MapLayers::placed(const std::string& id) const {
  for (const Walker& walker : walkers)
    if (walker.placed.view.friendRecord.id == id) return &walker.placed;
  for (const PlacedFriend& placed : still)
    if (placed.view.friendRecord.id == id) return &placed;
  return nullptr;
}

std::vector<const MapLayers::PlacedBubble*> MapLayers::bubbles() const {
  std::vector<const PlacedBubble*> all;
  for (const PlacedBubble& bubble : stillBubbles) all.push_back(&bubble);
  for (const Walker& walker : walkers)
    if (walker.bubble) all.push_back(&*walker.bubble);
  for (const PlacedBubble& bubble : focusedBubbles) all.push_back(&bubble);
  return all;
}
