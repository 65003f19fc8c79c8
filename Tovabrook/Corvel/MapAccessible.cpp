/*
 * Presents the friends drawn by a CorvelMapView to assistive tools as buttons. The factory wraps
 * the view in an interface that counts its children by the spoken order, and a child finds its
 * friend by its index in that order. The id is looked up again at each query, so the same child
 * can stand for another friend once the order changes.
 */
#include "Corvel/MapAccessible.h"

#include <optional>
#include <string>
#include <vector>

#include "Corvel/CorvelMapView.h"
#include "Style/DrawnItemAccessible.h"
#include "Style/DrawnItemsAccessible.h"

namespace MapAccessible {
namespace {

// One friend of the map, by its place in the spoken order.
class FriendInterface : public DrawnItemAccessible<CorvelMapView> {
 public:
  using DrawnItemAccessible::DrawnItemAccessible;

  // A child turns invalid when the order shrinks past it: index 2 is valid among three friends but
  // not among two.
  bool isValid() const override { return id().has_value(); }

  QString text(QAccessible::Text kind) const override {
    const std::optional<MapFriend> shown = drawn();
    if (!shown || kind != QAccessible::Name) return {};
    return QString::fromStdString(shown->label);
  }

  QRect rect() const override {
    const std::optional<std::string> shown = id();
    if (!shown) return {};
    const std::optional<QRectF> box = view()->boxOf(*shown);
    if (!box) return {};
    // Rounds outwards so that the whole drawn box is covered: edges at 10.4 and 20.2 become 10 and
    // 21.
    const QRect local = box->toAlignedRect();
    return onScreen(local);
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    const std::optional<MapFriend> shown = drawn();
    // A friend that is not placed in the layers counts as not selected.
    state.selected = shown && shown->selected;
    return state;
  }

  QStringList actionNames() const override {
    if (!isValid()) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    const std::optional<std::string> shown = id();
    if (name == pressAction() && shown) view()->select(*shown);
  }

 private:
  std::optional<std::string> id() const {
    if (!view()) return std::nullopt;
    const std::vector<std::string> order = view()->spokenOrder();
    if (index() < 0 || index() >= static_cast<int>(order.size())) return std::nullopt;
    return order[static_cast<std::size_t>(index())];
  }

  std::optional<MapFriend> drawn() const {
    const std::optional<std::string> shown = id();
    if (!shown) return std::nullopt;
    const MapLayers layers = view()->layers();
    const MapLayers::PlacedFriend* placed = layers.placed(*shown);
    // Copies the view out, so the result does not depend on the local layers.
    return placed ? std::optional(placed->view) : std::nullopt;
  }
};

class ViewInterface : public DrawnItemsAccessible<CorvelMapView, FriendInterface> {
 public:
  using DrawnItemsAccessible::DrawnItemsAccessible;
  int childCount() const override { return static_cast<int>(view()->spokenOrder().size()); }
};

}  // namespace

QAccessibleInterface* factory(const QString&, QObject* object) {
  // Null for other objects lets Qt go on to its other accessibility factories.
  if (auto* view = dynamic_cast<CorvelMapView*>(object)) return new ViewInterface(view);
  return nullptr;
}

}  // namespace MapAccessible
