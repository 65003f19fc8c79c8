#pragma once

#include <QAbstractButton>

// A toggle drawn as a track with a sliding knob, at the size of a regular desktop switch or at
// the small size of dense rows, in the same proportion. Its text is never drawn; it names the
// switch for assistive technology.
class SwitchButton : public QAbstractButton {
  Q_OBJECT

 public:
  enum class Size { regular, small };

  static constexpr int trackWidth = 38;
  static constexpr int trackHeight = 22;
  static constexpr int smallTrackWidth = 31;
  static constexpr int smallTrackHeight = 18;

  explicit SwitchButton(const QString& accessibleText = {}, QWidget* parent = nullptr);
  SwitchButton(const QString& accessibleText, Size size, QWidget* parent = nullptr);

  Size switchSize() const { return size_; }
  static QSize trackSize(Size size);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  QRectF track() const;

  Size size_;
};
