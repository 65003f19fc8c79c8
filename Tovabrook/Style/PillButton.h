#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPainterPath>

// The capsule button the windows share: an accent pill when prominent, else a pill in `fill`,
// both outlined in ink. It widens to what its container offers.
class PillButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr double pressedDrop = 1.5;
  static constexpr double disabledOpacity = 0.45;
  static constexpr int horizontalPadding = 12;
  static constexpr int verticalPadding = 7;

  PillButton(const QString& text, QColor fill, bool prominent, QWidget* parent = nullptr);

  QColor fill() const { return fill_; }
  void setFill(QColor fill);
  bool prominent() const { return prominent_; }
  void setProminent(bool prominent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  QPainterPath capsule() const;

  QColor fill_;
  bool prominent_;
};
