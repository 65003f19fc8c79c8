#pragma once

#include <QTimer>
#include <QWidget>

// The small indeterminate spinner of a task under way: spokes round a centre in the text colour,
// the brightest one stepping on. It turns only while shown.
class BusySpinner : public QWidget {
  Q_OBJECT

 public:
  static constexpr int spokes = 12;
  static constexpr int stepMilliseconds = 1000 / spokes;

  explicit BusySpinner(int side, QWidget* parent = nullptr);

  // The spoke drawn brightest now.
  int step() const { return step_; }
  bool isTurning() const { return timer_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QTimer timer_;
  int step_ = 0;
};
