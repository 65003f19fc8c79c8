#pragma once

#include <memory>
#include <optional>

#include <QWidget>

#include "Motion/ArtEnvironment.h"
#include "Platform/ReduceMotion.h"

// Carries the entries of the art environment that a window or a render root sets for every
// drawing under it, and the render roots' wish for static drawings in place of live platform
// controls, and holds its content edge to edge. A view reads the nearest holder above it
// and repaints when that holder's entries change. Main thread only.
class ArtEnvironmentHolder : public QWidget {
  Q_OBJECT

 public:
  explicit ArtEnvironmentHolder(std::unique_ptr<QWidget> content, QWidget* parent = nullptr);

  bool paused() const { return paused_; }
  void setPaused(bool paused);
  void setFrozenTime(std::optional<double> frozenTime);
  bool reduceMotion() const { return reduceMotion_; }
  // Set by the tools that draw views into images: views then leave out what works only on
  // screen (scrolling, live controls) and take no input.
  bool offscreenRender() const { return offscreenRender_; }
  void setOffscreenRender(bool offscreen);
  // The session board drawn off screen: its switch is a drawing that takes no clicks.
  bool boardOffscreen() const { return boardOffscreen_; }
  void setBoardOffscreen(bool offscreen);
  // Takes the desktop's wish now and whenever it changes, from the app's one reader.
  void followReduceMotion(const ReduceMotion& reader);

  // The environment a view was given, under this holder: a pause or a wish for less motion from
  // here holds whatever the view was given, and a frozen time from here wins over the view's.
  ArtEnvironment applied(ArtEnvironment given) const;

  // The holder nearest above the widget; none when no ancestor carries one.
  static ArtEnvironmentHolder* nearest(const QWidget& widget);

 signals:
  void entriesChanged();

 private:
  void setReduceMotion(bool reduce);

  bool paused_ = false;
  std::optional<double> frozenTime_;
  bool reduceMotion_ = false;
  bool offscreenRender_ = false;
  bool boardOffscreen_ = false;
};
