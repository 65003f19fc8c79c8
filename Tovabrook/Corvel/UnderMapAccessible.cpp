/*
 * Answers assistive technology from the band's layout, which is asked for anew with each question.
 * An item interface goes by its index alone, so when the layout shrinks, an index past its end
 * gives an empty name and rectangle and no role. The parent interface takes its child count from
 * the same list, which keeps children and items in the same order.
 */
#include "Corvel/UnderMapAccessible.h"

#include <optional>

#include "Corvel/CorvelUnderMap.h"
#include "Style/DrawnItemAccessible.h"
#include "Style/DrawnItemsAccessible.h"

namespace UnderMapAccessible {
namespace {

using Kind = UnderMapLayout::Kind;

// One item of the band, by its place in the layout.
class ItemInterface : public DrawnItemAccessible<CorvelUnderMap> {
 public:
  using DrawnItemAccessible::DrawnItemAccessible;

  bool isValid() const override { return item().has_value(); }

  QString text(QAccessible::Text kind) const override {
    const std::optional<UnderMapLayout::Item> shown = item();
    if (!shown || kind != QAccessible::Name) return {};
    return QString::fromStdString(shown->label);
  }

  QRect rect() const override {
    const std::optional<UnderMapLayout::Item> shown = item();
    if (!shown) return {};
    // The layout is in unscaled units: at a scale of 1.5 an item 30 wide covers 45. The aligned
    // rectangle rounds outward, so no edge is lost.
    const double scale = view()->scale();
    const QRect local =
        QRectF(shown->rect.topLeft() * scale, shown->rect.size() * scale).toAlignedRect();
    return onScreen(local);
  }
  QAccessible::Role role() const override {
    const std::optional<UnderMapLayout::Item> shown = item();
    if (!shown) return QAccessible::NoRole;
    switch (shown->kind) {
      case Kind::caption:
        return QAccessible::StaticText;
      case Kind::previewFriend:
        return QAccessible::Graphic;
      // The friends on the shelves, the chip, the segments and the button to all past friends can
      // be pressed.
      default:
        return QAccessible::Button;
    }
  }
  QAccessible::State state() const override { return {}; }

  QStringList actionNames() const override {
    if (role() != QAccessible::Button) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    const std::optional<UnderMapLayout::Item> shown = item();
    // The role is checked here too, so a press asked of the caption or a preview friend does
    // nothing.
    if (name == pressAction() && shown && role() == QAccessible::Button) view()->activate(*shown);
  }

 private:
  std::optional<UnderMapLayout::Item> item() const {
    if (!view()) return std::nullopt;
    const UnderMapLayout layout = view()->layout();
    if (index() < 0 || index() >= static_cast<int>(layout.items.size())) return std::nullopt;
    // Returned as a copy, since the layout is a local that ends with this call.
    return layout.items[static_cast<std::size_t>(index())];
  }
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
