#pragma once

#include <cstddef>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>

// The accessible face of a widget that paints its items itself: one child interface per item,
// made by index on first use (`Item(view, index)`) and registered until the widget's interface
// goes. A subclass says how many items the view draws now.
template <typename View, typename Item>
class DrawnItemsAccessible : public QAccessibleWidget {
 public:
  explicit DrawnItemsAccessible(View* view) : QAccessibleWidget(view, QAccessible::Grouping) {}
  ~DrawnItemsAccessible() override {
    for (const QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
  }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (static_cast<int>(children_.size()) <= index) {
      auto* made = new Item(view(), static_cast<int>(children_.size()));
      children_.push_back(QAccessible::registerAccessibleInterface(made));
    }
    return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < children_.size(); ++i)
      if (QAccessible::accessibleInterface(children_[i]) == child) return static_cast<int>(i);
    return -1;
  }

  // The topmost item under the point: later items are drawn over earlier ones.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i)
      if (QAccessibleInterface* each = child(i); each->rect().contains(x, y)) return each;
    return nullptr;
  }

 protected:
  View* view() const { return static_cast<View*>(widget()); }

 private:
  mutable std::vector<QAccessible::Id> children_;
};
