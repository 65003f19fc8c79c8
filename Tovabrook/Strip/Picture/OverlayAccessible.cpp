/*
 * Presents the strip view to Qt's accessibility as a parent with one button child for each entry
 * of its element list. A child finds its element by index at the time of the query, so it reads
 * the current list and must check its index first. A press travels back through the view's own
 * press.
 */
#include "Strip/Picture/OverlayAccessible.h"

#include "Paint/QtGeometry.h"
#include "Strip/Picture/OverlayView.h"
#include "Style/DrawnItemAccessible.h"
#include "Style/DrawnItemsAccessible.h"

namespace OverlayAccessible {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// One element of the view, by its place in elements().
class ElementInterface : public DrawnItemAccessible<OverlayView> {
 public:
  using DrawnItemAccessible::DrawnItemAccessible;

  // An interface may outlast its element: when the list shrinks from 5 to 3, indexes 3 and 4
  // become invalid.
  bool isValid() const override {
    return view() && index() < static_cast<int>(view()->elements().size());
  }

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

  QRect rect() const override {
    if (!isValid()) return {};
    // Elements are panel-local, while Qt expects an accessible rect in screen coordinates.
    const QRect local = QtGeometry::alignedToQt(element().rect);
    return onScreen(local);
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override { return {}; }

  QStringList actionNames() const override {
    if (!isValid()) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid()) view()->press(static_cast<std::size_t>(index()));
  }

 private:
  // Call only after isValid(), since the subscript is unchecked. The reference points into the
  // view's list and must not be kept across a content change.
  const OverlayElement& element() const {
    return view()->elements()[static_cast<std::size_t>(index())];
  }
};

class ViewInterface : public DrawnItemsAccessible<OverlayView, ElementInterface> {
 public:
  using DrawnItemsAccessible::DrawnItemsAccessible;
  int childCount() const override { return static_cast<int>(view()->elements().size()); }
};

}  // namespace

QAccessibleInterface* factory(const QString&, QObject* object) {
  // Null for an object of another class lets Qt go on to its other factories.
  if (auto* view = dynamic_cast<OverlayView*>(object)) return new ViewInterface(view);
  return nullptr;
}

}  // namespace OverlayAccessible
