/*
 * Lays friends out in a grid, scrolls it by an offset and turns pointer events into a selection or
 * a drag. Cell rectangles are in content coordinates: painting and hit-testing each apply scroll_,
 * and must shift by the same amount to agree. A press on a friend arms press_, a move may start
 * the drag from it, and a release selects only while press_ still reports a press. An
 * application-wide event filter, in place for the widget's whole life, notices presses outside the
 * panel.
 */
#include "Corvel/OutShelfMore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include "Corvel/ShelfFriend.h"
#include "Model/AppModel.h"
#include "Motion/ArtTime.h"
#include "Style/PlainToolTip.h"

OutShelfMore::OutShelfMore(AppModel& model, std::vector<Friend> friends, std::string shelf)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      model_(model),
      friends_(std::move(friends)),
      shelf_(std::move(shelf)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  fitHeight();
  qApp->installEventFilter(this);
}

OutShelfMore::~OutShelfMore() { qApp->removeEventFilter(this); }

void OutShelfMore::setFriends(std::vector<Friend> friends) {
  // An equal list returns early, so a repeated update costs no resize or repaint.
  if (friends == friends_) return;
  friends_ = std::move(friends);
  fitHeight();
  update();
}

double OutShelfMore::contentHeight() const {
  // Rounds up to whole rows: 9 friends give (9 + 7) / 8 = 2 rows and a height of 20 + 60 + 6 = 86.
  // With no friends the max keeps the gap term at 0 instead of -6, which leaves the padding alone.
  const auto rows = static_cast<double>((friends_.size() + columns - 1) / columns);
  return 2 * padding + rows * cell + std::max(rows - 1, 0.0) * gap;
}

void OutShelfMore::fitHeight() {
  const double shown = std::min(contentHeight(), maxHeight);
  setFixedSize(static_cast<int>(panelWidth), static_cast<int>(std::ceil(shown)));
  // A shorter list can leave the old offset past its end, so it is clamped again. For 60 friends
  // the content is 302 high and 260 of it shows, so the offset stays within 0 to 42.
  scroll_ = std::clamp(scroll_, 0.0, std::max(contentHeight() - shown, 0.0));
}

QRectF OutShelfMore::cellRect(std::size_t index) const {
  const auto column = static_cast<double>(index % columns);
  const auto row = static_cast<double>(index / columns);
  return {padding + column * (cell + gap), padding + row * (cell + gap), cell, cell};
}

void OutShelfMore::showBelow(const QRect& anchor) {
  QPoint at(anchor.center().x() - static_cast<int>(panelWidth / 2), anchor.bottom() + 1);
  if (const QScreen* screen = QGuiApplication::screenAt(anchor.center())) {
    const QRect area = screen->availableGeometry();
    // The inner max keeps the upper bound from falling below the lower one when the panel is
    // larger than the screen area; std::clamp is undefined for reversed bounds.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.right() - width(), area.left())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.bottom() - height(), area.top())));
  }
  move(at);
  show();
  raise();
  activateWindow();
}

const Friend* OutShelfMore::friendAt(QPointF point, QRectF* cellOut) const {
  // Turns a widget point into a content point: scrolled by 36, a point at y 20 is tested at 56,
  // which lies in the second row (46 to 76). The cell handed out is shifted back to widget
  // coordinates. The returned pointer points into friends_, so it holds only until the list is
  // replaced.
  const QPointF content = point + QPointF(0, scroll_);
  for (std::size_t i = 0; i < friends_.size(); ++i) {
    if (cellRect(i).contains(content)) {
      if (cellOut) *cellOut = cellRect(i).translated(0, -scroll_);
      return &friends_[i];
    }
  }
  return nullptr;
}

bool OutShelfMore::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    // Both sides are in screen coordinates, since this widget is a window of its own. The press is
    // not swallowed here, so it still goes on to the widget it was meant for.
    if (!geometry().contains(press->globalPosition().toPoint())) close();
  }
  return QWidget::eventFilter(watched, event);
}

bool OutShelfMore::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (const Friend* under = friendAt(help->pos()))
      QToolTip::showText(help->globalPos(), plainToolTip(QString::fromStdString(under->name)),
                         this);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

void OutShelfMore::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  const double t = ArtTime::at(model_.now());
  for (std::size_t i = 0; i < friends_.size(); ++i)
    ShelfFriend{friends_[i], shelf_, false}.paint(
        painter, cellRect(i).translated(0, -scroll_).topLeft(), t, {});
}

void OutShelfMore::mousePressEvent(QMouseEvent* event) {
  QRectF cellBox;
  const Friend* under = friendAt(event->position(), &cellBox);
  // cellBox is filled only on a hit, so a miss has to leave before it is used.
  if (event->button() != Qt::LeftButton || !under) return QWidget::mousePressEvent(event);
  press_.press({*under, 30, Qt::AlignCenter, 0}, cellBox, event->position(),
               event->position().toPoint());
}

void OutShelfMore::mouseMoveEvent(QMouseEvent* event) {
  if (const auto started = press_.moved(event->position().toPoint()))
    started->source.exec(this, started->frame, started->pressed, devicePixelRatioF(), {},
                         ArtTime::at(model_.now()));
}

void OutShelfMore::mouseReleaseEvent(QMouseEvent* event) {
  if (!press_.pressed()) return QWidget::mouseReleaseEvent(event);
  press_.release();
  // The overflow stays open, so the user can pick another.
  if (const Friend* under = friendAt(event->position())) model_.setSelection(under->id);
}

void OutShelfMore::wheelEvent(QWheelEvent* event) {
  const double limit = std::max(contentHeight() - height(), 0.0);
  // A usual wheel notch reports 120, which moves the content 30 pixels; a positive delta scrolls
  // back towards the top.
  scroll_ = std::clamp(scroll_ - event->angleDelta().y() / 4.0, 0.0, limit);
  update();
}

void OutShelfMore::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    close();
  else
    QWidget::keyPressEvent(event);
}
