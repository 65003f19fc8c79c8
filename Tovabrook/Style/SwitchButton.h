#pragma once

#include <QAbstractButton>

// A toggle drawn as a track with a sliding knob, at the size of a regular desktop switch. Its
// text is never drawn; it names the switch for assistive technology.
class SwitchButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int trackWidth = 38;
  static constexpr int trackHeight = 22;

  explicit SwitchButton(const QString& accessibleText = {}, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  QRectF track() const;
};
