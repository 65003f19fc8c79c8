#include "Motion/CorvelTimeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QScreen>
#include <QThread>

#include "Motion/ArtTime.h"
#include "Motion/PreciseTimerScheduler.h"
#include "Motion/TimelineMode.h"

CorvelTimeline::CorvelTimeline(Clock clock, ArtEnvironment environment, Repaint repaint,
                               std::unique_ptr<TimelineScheduler> scheduler, QObject* parent)
    : QObject(parent),
      clock_(std::move(clock)),
      environment_(std::move(environment)),
      repaint_(std::move(repaint)),
      scheduler_(std::move(scheduler)) {
  assertMainThread();
}

CorvelTimeline::CorvelTimeline(Clock clock, ArtEnvironment environment, Repaint repaint,
                               QObject* parent)
    : CorvelTimeline(std::move(clock), std::move(environment), std::move(repaint),
                     std::make_unique<PreciseTimerScheduler>(), parent) {}

CorvelTimeline::~CorvelTimeline() { scheduler_->cancel(); }

void CorvelTimeline::start() {
  assertMainThread();
  if (running_) return;
  running_ = true;
  update();
}

void CorvelTimeline::stop() {
  assertMainThread();
  running_ = false;
  scheduler_->cancel();
}

void CorvelTimeline::setEnvironment(ArtEnvironment environment) {
  assertMainThread();
  if (environment == environment_) return;
  environment_ = std::move(environment);
  if (running_) update();
}

double CorvelTimeline::frameInterval(double refreshRate) {
  return refreshRate > 0 && std::isfinite(refreshRate) ? 1 / refreshRate : 1.0 / 60;
}

void CorvelTimeline::update() {
  assertMainThread();
  scheduler_->cancel();
  const TimelineMode mode = TimelineMode::of(environment_);
  if (mode.kind == TimelineMode::Kind::frozen) {
    t_ = mode.frozenTime;
  } else if (!(mode.paused && t_)) {
    // Paused, the content keeps its last frame; it still gets a first one.
    t_ = ArtTime::at(clock_());
  }
  // Armed before painting, so that a content that changes the environment or stops the
  // timeline while it paints has the last word.
  const auto next = mode.nextUpdate(*t_, frameInterval(screen_ ? screen_->refreshRate() : 0));
  if (next) scheduler_->wakeAfter(std::max(*next - *t_, 0.0), [this] { update(); });
  repaint_(*t_);
}

void CorvelTimeline::assertMainThread() const {
  // Checked in every build: painting from another thread would race the widgets it repaints.
  const QCoreApplication* application = QCoreApplication::instance();
  if (!application || QThread::currentThread() != application->thread())
    qFatal("CorvelTimeline used off the main thread");
}
