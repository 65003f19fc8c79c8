#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QScreen>

#include "Motion/ArtEnvironment.h"
#include "Motion/TimelineScheduler.h"
#include "Time/Instant.h"

// Drives one view's animation: hands its content the art time at each update the environment
// asks for, keeping a single wake-up armed for the next. Main thread only. The host stops it
// while the view is hidden and starts it again when shown.
class CorvelTimeline : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<Instant()>;
  // Paints the content at an art time.
  using Repaint = std::function<void(double t)>;

  CorvelTimeline(Clock clock, ArtEnvironment environment, Repaint repaint,
                 std::unique_ptr<TimelineScheduler> scheduler, QObject* parent = nullptr);
  // On a precise Qt timer.
  CorvelTimeline(Clock clock, ArtEnvironment environment, Repaint repaint,
                 QObject* parent = nullptr);
  ~CorvelTimeline() override;

  // Paints at once, then at every update until stopped.
  void start();
  void stop();
  bool isRunning() const { return running_; }

  // A different environment takes effect at once; an equal one changes nothing.
  void setEnvironment(ArtEnvironment environment);
  const ArtEnvironment& environment() const { return environment_; }

  // The display whose refresh rate paces the per-frame updates; none counts as 60 Hz.
  void setScreen(QScreen* screen) { screen_ = screen; }
  QScreen* screen() const { return screen_; }

  // The art time last handed to the content.
  std::optional<double> t() const { return t_; }

  // Seconds of one display frame at a refresh rate in hertz; 1/60 when the rate is unknown.
  static double frameInterval(double refreshRate);

 private:
  void update();
  void assertMainThread() const;

  Clock clock_;
  ArtEnvironment environment_;
  Repaint repaint_;
  std::unique_ptr<TimelineScheduler> scheduler_;
  QPointer<QScreen> screen_;
  bool running_ = false;
  std::optional<double> t_;
};
