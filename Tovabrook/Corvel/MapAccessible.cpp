#include "Corvel/MapAccessible.h"

#include <optional>
#include <string>
#include <vector>

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "Corvel/CorvelMapView.h"
#include "Style/DrawnItemsAccessible.h"

namespace MapAccessible {
namespace {

// One friend of the map, found by its place in the map order at each question, so that it
// follows the friends as they come and go.
class FriendInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  FriendInterface(CorvelMapView* view, int index) : view_(view), index_(index) {}

  bool isValid() const override { return id().has_value(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text kind) const override {
    const std::optional<MapFriend> shown = drawn();
    if (!shown || kind != QAccessible::Name) return {};
    return QString::fromStdString(shown->label);
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const std::optional<std::string> shown = id();
    if (!shown) return {};
    const std::optional<QRectF> box = view_->boxOf(*shown);
    if (!box) return {};
    const QRect local = box->toAlignedRect();
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    const std::optional<MapFriend> shown = drawn();
    state.selected = shown && shown->selected;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    if (!isValid()) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    const std::optional<std::string> shown = id();
    if (name == pressAction() && shown) view_->select(*shown);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  std::optional<std::string> id() const {
    if (!view_) return std::nullopt;
    const std::vector<std::string> order = view_->spokenOrder();
    if (index_ < 0 || index_ >= static_cast<int>(order.size())) return std::nullopt;
    return order[static_cast<std::size_t>(index_)];
  }

  std::optional<MapFriend> drawn() const {
    const std::optional<std::string> shown = id();
    if (!shown) return std::nullopt;
    const MapLayers layers = view_->layers();
    const MapLayers::PlacedFriend* placed = layers.placed(*shown);
    return placed ? std::optional(placed->view) : std::nullopt;
  }

  QPointer<CorvelMapView> view_;
  int index_;
};

class ViewInterface : public DrawnItemsAccessible<CorvelMapView, FriendInterface> {
 public:
  using DrawnItemsAccessible::DrawnItemsAccessible;
  int childCount() const override { return static_cast<int>(view()->spokenOrder().size()); }
};

}  // namespace

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<CorvelMapView*>(object)) return new ViewInterface(view);
  return nullptr;
}

}  // namespace MapAccessible
