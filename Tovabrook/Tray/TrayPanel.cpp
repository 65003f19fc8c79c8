/*
 * A window that builds its content on first opening and hides when it stops being the active one.
 * The time of that loss is kept so that toggle can tell a closing click from an opening one.
 */
#include "Tray/TrayPanel.h"

#include <utility>

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "Tray/PanelPlacement.h"

TrayPanel::TrayPanel(Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      clock_(std::move(clock)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TrayPanel::setContentMaker(ContentMaker maker) { maker_ = std::move(maker); }

void TrayPanel::toggle(const QRect& anchor) {
  if (!hasContent()) return;
  // With focus lost at 10.0, a click at 10.2 leaves the panel closed, while one at 10.5 opens it.
  // The time is then cleared, so it can hold back only one click.
  const bool tookFocus = lostFocusAt_ && clock_() - *lostFocusAt_ < secondClickWindow;
  lostFocusAt_.reset();
  if (isVisible()) {
    hide();
  } else if (!tookFocus) {
    open(anchor);
  }
}

void TrayPanel::open(const QRect& anchor) {
  if (!content_) {
    // A maker that returns null is kept and asked again on the next click; after a success it is
    // dropped and content_ alone makes hasContent true.
    std::unique_ptr<QWidget> made = maker_();
    if (!made) return;
    maker_ = {};
    content_ = made.release();
    layout()->addWidget(content_);
  }
  // The size has to be settled first, because the placement is worked out from it.
  adjustSize();
  const QScreen* screen = QGuiApplication::screenAt(anchor.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) move(PanelPlacement::origin(size(), anchor, screen->availableGeometry()));
  show();
  raise();
  activateWindow();
}

void TrayPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TrayPanel::changeEvent(QEvent* event) {
  // Hiding by Escape or toggle also deactivates the panel, but it is no longer visible then, so no
  // time is recorded.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
    hide();
    lostFocusAt_ = clock_();
  }
  QWidget::changeEvent(event);
}
