#include "Corvel/UnderMapAccessible.h"

#include <optional>

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "Corvel/CorvelUnderMap.h"
#include "Style/DrawnItemsAccessible.h"

namespace UnderMapAccessible {
namespace {

using Kind = UnderMapLayout::Kind;

// One item of the band, found by its place in the layout at each question, so that it follows
// the friends as they come and go.
class ItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ItemInterface(CorvelUnderMap* view, int index) : view_(view), index_(index) {}

  bool isValid() const override { return item().has_value(); }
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
    const std::optional<UnderMapLayout::Item> shown = item();
    if (!shown || kind != QAccessible::Name) return {};
    return QString::fromStdString(shown->label);
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const std::optional<UnderMapLayout::Item> shown = item();
    if (!shown) return {};
    const double scale = view_->scale();
    const QRect local =
        QRectF(shown->rect.topLeft() * scale, shown->rect.size() * scale).toAlignedRect();
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override {
    const std::optional<UnderMapLayout::Item> shown = item();
    if (!shown) return QAccessible::NoRole;
    switch (shown->kind) {
      case Kind::caption:
        return QAccessible::StaticText;
      case Kind::previewFriend:
        return QAccessible::Graphic;
      default:
        return QAccessible::Button;
    }
  }
  QAccessible::State state() const override { return {}; }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QStringList actionNames() const override {
    if (role() != QAccessible::Button) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    const std::optional<UnderMapLayout::Item> shown = item();
    if (name == pressAction() && shown && role() == QAccessible::Button) view_->activate(*shown);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  std::optional<UnderMapLayout::Item> item() const {
    if (!view_) return std::nullopt;
    const UnderMapLayout layout = view_->layout();
    if (index_ < 0 || index_ >= static_cast<int>(layout.items.size())) return std::nullopt;
    return layout.items[static_cast<std::size_t>(index_)];
  }

  QPointer<CorvelUnderMap> view_;
  int index_;
};

class ViewInterface : public DrawnItemsAccessible<CorvelUnderMap, ItemInterface> {
 public:
  using DrawnItemsAccessible::DrawnItemsAccessible;
  int childCount() const override { return static_cast<int>(view()->layout().items.size()); }
};

}  // namespace

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<CorvelUnderMap*>(object)) return new ViewInterface(view);
  return nullptr;
}

}  // namespace UnderMapAccessible
