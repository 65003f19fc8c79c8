#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

// One item that a widget paints itself, as the child of its DrawnItemsAccessible: a leaf with no
// object of its own, found by its index in the view at each question so that it follows the
// content as it changes. A subclass answers what the item is, where it is and what it does.
template <typename View>
class DrawnItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  DrawnItemAccessible(View* view, int index) : view_(view), index_(index) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  // Null once the view is gone.
  View* view() const { return view_.data(); }
  int index() const { return index_; }
  // A rectangle in the view's own coordinates, placed on the screen.
  QRect onScreen(const QRect& local) const {
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }

 private:
  QPointer<View> view_;
  int index_;
};
