#include "Corvel/UnderMapAccessible.h"

#include <optional>
#include <vector>

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "Corvel/CorvelUnderMap.h"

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

class ViewInterface : public QAccessibleWidget {
 public:
  explicit ViewInterface(CorvelUnderMap* view) : QAccessibleWidget(view, QAccessible::Grouping) {}
  ~ViewInterface() override {
    for (const QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(view()->layout().items.size()); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (static_cast<int>(children_.size()) <= index) {
      auto* made = new ItemInterface(view(), static_cast<int>(children_.size()));
      children_.push_back(QAccessible::registerAccessibleInterface(made));
    }
    return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < children_.size(); ++i)
      if (QAccessible::accessibleInterface(children_[i]) == child) return static_cast<int>(i);
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i)
      if (QAccessibleInterface* each = child(i); each->rect().contains(x, y)) return each;
    return nullptr;
  }

 private:
  CorvelUnderMap* view() const { return static_cast<CorvelUnderMap*>(widget()); }

  mutable std::vector<QAccessible::Id> children_;
};

}  // namespace

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<CorvelUnderMap*>(object)) return new ViewInterface(view);
  return nullptr;
}

}  // namespace UnderMapAccessible
