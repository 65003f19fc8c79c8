#include "Strip/Picture/OverlayAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "Paint/QtGeometry.h"
#include "Strip/Picture/OverlayView.h"
#include "Style/DrawnItemsAccessible.h"

namespace OverlayAccessible {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// One element of the view, found by its index at each question, so that it follows the content.
class ElementInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ElementInterface(OverlayView* view, int index) : view_(view), index_(index) {}

  bool isValid() const override {
    return view_ && index_ < static_cast<int>(view_->elements().size());
  }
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
    if (!isValid()) return {};
    switch (kind) {
      case QAccessible::Name:
        return qt(element().name);
      case QAccessible::Help:
      case QAccessible::Description:
        return qt(element().help);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = QtGeometry::alignedToQt(element().rect);
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override { return {}; }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    if (!isValid()) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid()) view_->press(static_cast<std::size_t>(index_));
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  const OverlayElement& element() const {
    return view_->elements()[static_cast<std::size_t>(index_)];
  }

  QPointer<OverlayView> view_;
  int index_;
};

class ViewInterface : public DrawnItemsAccessible<OverlayView, ElementInterface> {
 public:
  using DrawnItemsAccessible::DrawnItemsAccessible;
  int childCount() const override { return static_cast<int>(view()->elements().size()); }
};

}  // namespace

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<OverlayView*>(object)) return new ViewInterface(view);
  return nullptr;
}

}  // namespace OverlayAccessible
