/*
 * Paints one initials tile and drives its own repaints while a colour change runs. Each paint
 * works out the time, draws the tile, asks when the next update is due and sets a wake for it; the
 * wake calls update(), which leads to the next paint. Hiding or destroying the widget cancels the
 * wake.
 */
#include "Art/SeriousTileWidget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QPainter>
#include <QScreen>
#include <QString>

#include "Art/ArtEnvironmentHolder.h"
#include "Motion/ArtTime.h"
#include "Motion/CorvelTimeline.h"
#include "Motion/PreciseTimerScheduler.h"
#include "Time/SystemClock.h"

namespace {

// The square with the dot, which overhangs its top right corner, when the tile shows one.
QRectF drawn(const SeriousTile& tile) {
  const QRectF square(QPointF(), tile.frameSize());
  return tile.showsDot ? square.united(tile.dotRect()) : square;
}

}  // namespace

SeriousTileWidget::SeriousTileWidget(SeriousTile tile, QWidget* parent)
    : SeriousTileWidget(std::move(tile), SystemClock::now,
                        std::make_unique<PreciseTimerScheduler>(), parent) {}

SeriousTileWidget::SeriousTileWidget(SeriousTile tile, Clock clock,
                                     std::unique_ptr<TimelineScheduler> scheduler, QWidget* parent)
    : QWidget(parent),
      tile_(std::move(tile)),
      clock_(std::move(clock)),
      scheduler_(std::move(scheduler)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QString::fromStdString(tile_.accessibilityLabel()));
  setFixedSize(sizeHint());
}

// The wake's callback holds this, so it must not fire once the widget is gone.
SeriousTileWidget::~SeriousTileWidget() { scheduler_->cancel(); }

void SeriousTileWidget::setTile(SeriousTile tile) {
  // The widget's size was fixed from the first tile, so the new tile's size and dot are overridden
  // to keep the drawing inside it.
  tile.size = tile_.size;
  tile.showsDot = tile_.showsDot;
  tile_ = std::move(tile);
  setAccessibleName(QString::fromStdString(tile_.accessibilityLabel()));
  update();
}

void SeriousTileWidget::setTransition(std::optional<SeriousTile::Transition> transition) {
  if (transition == transition_) return;
  transition_ = std::move(transition);
  update();
}

QRectF SeriousTileWidget::square() const {
  // A dot that rises above the square makes the drawn top negative: a top of -3 puts the square at
  // y = 3.
  return {QPointF(0, -drawn(tile_).top()), tile_.frameSize()};
}

QSize SeriousTileWidget::sizeHint() const {
  const QRectF box = drawn(tile_);
  // Rounded up so that a fraction is not clipped: a width of 30.5 asks for 31.
  return {static_cast<int>(std::ceil(box.width())), static_cast<int>(std::ceil(box.height()))};
}

void SeriousTileWidget::paintEvent(QPaintEvent*) {
  const ArtEnvironmentHolder* holder = ArtEnvironmentHolder::nearest(*this);
  const ArtEnvironment environment = holder ? holder->applied({}) : ArtEnvironment{};
  // A frozen time wins over the clock.
  const double t = environment.frozenTime.value_or(ArtTime::at(clock_()));
  QPainter painter(this);
  tile_.paint(painter, square().topLeft(), t, transition_);
  const std::optional<double> next = SeriousTile::nextUpdate(
      environment, transition_, t,
      CorvelTimeline::frameInterval(screen() ? screen()->refreshRate() : 0));
  // An update time that has already passed gives a wait of 0, not a negative one.
  if (next)
    scheduler_->wakeAfter(std::max(*next - t, 0.0), [this] { update(); });
  else
    scheduler_->cancel();
}

void SeriousTileWidget::hideEvent(QHideEvent* event) {
  scheduler_->cancel();
  QWidget::hideEvent(event);
}
