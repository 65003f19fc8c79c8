/*
 * Paints one character at its timeline's art time and keeps the widget's geometry fitted to what
 * that frame may cover. Each tick refits and then repaints; showing starts the timeline and hiding
 * stops it. Placement and changes of environment go through the same fit, so the square stays put
 * in the parent while the box round it changes.
 */
#include "Art/CharacterWidget.h"

#include <utility>

#include <QPainter>
#include <QString>
#include <QWindow>

#include "Motion/PreciseTimerScheduler.h"
#include "Time/SystemClock.h"

CharacterWidget::CharacterWidget(CharacterView view, ArtEnvironment environment,
                                 CorvelTimeline::Clock clock,
                                 std::unique_ptr<TimelineScheduler> scheduler, QWidget* parent)
    : QWidget(parent),
      view_(std::move(view)),
      given_(std::move(environment)),
      timeline_(
          std::move(clock), given_,
          [this](double) {
            fitToOverflow();
            update();
          },
          std::move(scheduler), this),
      holder_(*this, [this] { applyEnvironment(); }) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QString::fromStdString(view_.label()));
}

CharacterWidget::CharacterWidget(CharacterView view, ArtEnvironment environment, QWidget* parent)
    : CharacterWidget(std::move(view), std::move(environment), SystemClock::now,
                      std::make_unique<PreciseTimerScheduler>(), parent) {}

void CharacterWidget::placeAt(QPointF frameTopLeft) {
  frameTopLeft_ = frameTopLeft;
  fitToOverflow();
}

void CharacterWidget::setEnvironment(ArtEnvironment environment) {
  given_ = std::move(environment);
  applyEnvironment();
}

// The holder is applied to the environment as given, not to the last result, so its effects do not
// pile up.
void CharacterWidget::applyEnvironment() {
  timeline_.setEnvironment(holder_.applied(given_));
  fitToOverflow();
  update();
}

double CharacterWidget::time() const {
  return timeline_.t().value_or(timeline_.environment().frozenTime.value_or(0));
}

void CharacterWidget::fitToOverflow() {
  const QRectF overflow = view_.overflowRect(timeline_.environment(), time());
  // toAlignedRect rounds outwards so that no edge is cut: a span from 3.4 to 20.2 becomes 3 to 21.
  const QRect box = overflow.translated(frameTopLeft_).toAlignedRect();
  if (box != geometry()) setGeometry(box);
}

void CharacterWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Taking away pos() turns parent coordinates into the widget's own: a square at (30, 20) in a
  // box at (24, 12) is painted from (6, 8).
  view_.paint(painter, frameTopLeft_ - QPointF(pos()), time(), timeline_.environment());
}

void CharacterWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  followScreen();
  timeline_.start();
}

// Frames step at the refresh rate of the screen the window is on, and follow it when it moves.
void CharacterWidget::followScreen() {
  timeline_.setScreen(screen());
  // Each show connects again, so the earlier connection goes first; otherwise they would add up.
  QObject::disconnect(screenChange_);
  if (QWindow* handle = window()->windowHandle())
    screenChange_ = connect(handle, &QWindow::screenChanged, this,
                            [this](QScreen* moved) { timeline_.setScreen(moved); });
}

void CharacterWidget::hideEvent(QHideEvent* event) {
  timeline_.stop();
  QWidget::hideEvent(event);
}
