/*
 * Tells assistive technology what the board's rows and cards are. After install(), Qt calls
 * factory for an object's interface; it picks by type and returns null for other objects, leaving
 * them to Qt's other factories. Names are read from the widget at each query, so they follow its
 * content.
 */
#include "Corvel/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "Corvel/BoardCard.h"
#include "Corvel/BoardRow.h"
#include "Corvel/BoardStripButton.h"

namespace BoardAccessible {
namespace {

// A row: one button whose only child is its strip button, so that the button stays reachable.
class RowInterface : public QAccessibleWidget {
 public:
  explicit RowInterface(BoardRow* row) : QAccessibleWidget(row, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return row()->accessibleText();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = row()->selected();
    return state;
  }

  // The row's labels and cells are child widgets too, and the fixed count keeps them out.
  // childCount, child and indexOfChild must agree: index 0 is the strip button, any other index
  // gives null.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(row()->stripButton()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == row()->stripButton() ? 0 : -1;
  }

 private:
  BoardRow* row() const { return static_cast<BoardRow*>(widget()); }
};

// A card: one element with no children of its own.
class CardInterface : public QAccessibleWidget {
 public:
  explicit CardInterface(BoardCard* card) : QAccessibleWidget(card, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<BoardCard*>(widget())->accessibleText();
    return QAccessibleWidget::text(kind);
  }

  // The title and count labels stay out because the card's own name already speaks both.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  // The new interface passes to Qt, which keeps and deletes it.
  if (auto* row = qobject_cast<BoardRow*>(object)) return new RowInterface(row);
  if (auto* card = qobject_cast<BoardCard*>(object)) return new CardInterface(card);
  return nullptr;
}

}  // namespace

void install() {
  // A local static is initialised on the first call only, so later calls install nothing.
  static const bool installed = [] {
    QAccessible::installFactory(&factory);
    return true;
  }();
  (void)installed;
}

}  // namespace BoardAccessible
