#include "Prompts/DialogKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool answers(const QAbstractButton* button) {
  return button && button->isEnabled() && !button->isHidden();
}

}  // namespace

DialogKeys::DialogKeys(QWidget& content, QAbstractButton* escape, QAbstractButton* enter)
    : QObject(&content), escape_(escape), enter_(enter) {
  content.installEventFilter(this);
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
  // Keys the focused widget left unanswered reach the content on their way up.
  if (watched != parent() || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  QAbstractButton* button = nullptr;
  if (key->key() == Qt::Key_Escape)
    button = escape_;
  else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
    button = enter_;
  else
    return false;
  if (answers(button)) button->click();
  // Taken either way, so that no window further up answers it instead.
  return true;
}
