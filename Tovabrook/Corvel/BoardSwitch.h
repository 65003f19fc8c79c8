#pragma once

#include "Art/ArtEnvironmentFollower.h"
#include "Style/SwitchButton.h"

// The board's switch: the project's switch at the small size on screen; under a holder that
// draws the board off screen, the off-screen drawing in its place, which takes no clicks.
class BoardSwitch : public SwitchButton {
  Q_OBJECT

 public:
  explicit BoardSwitch(const QString& accessibleText, QWidget* parent = nullptr);

  bool offscreen() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  // Resizes and repaints the switch when its holder's flag changes; last, so that it goes first.
  ArtEnvironmentFollower follower_;
};
