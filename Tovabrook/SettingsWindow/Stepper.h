#pragma once

#include <cstdint>
#include <functional>

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;

// A whole number shown as a text, with a − and a + button. It shows the value it is given, as
// it is, and never writes it back; only a click steps it, and the step lands inside the bounds,
// so a value stored outside them stays untouched until the user steps it in.
class Stepper : public QWidget {
  Q_OBJECT

 public:
  using Text = std::function<QString(std::int64_t)>;

  struct Range {
    std::int64_t lower;
    std::int64_t upper;
    std::int64_t step;
  };

  // The value after a click on + or −.
  static std::int64_t up(std::int64_t value, const Range& range);
  static std::int64_t down(std::int64_t value, const Range& range);
  // + is offered while the value is below the upper bound, − while it is above the lower one.
  static bool canStepUp(std::int64_t value, const Range& range) { return value < range.upper; }
  static bool canStepDown(std::int64_t value, const Range& range) { return value > range.lower; }

  Stepper(Range range, Text text, QWidget* parent = nullptr);

  void setValue(std::int64_t value);
  std::int64_t value() const { return value_; }

  QLabel* valueText() const { return text_; }
  QAbstractButton* minusButton() const { return minus_; }
  QAbstractButton* plusButton() const { return plus_; }

 signals:
  void stepped(std::int64_t value);

 private:
  void present();

  Range range_;
  Text format_;
  std::int64_t value_ = 0;
  QLabel* text_;
  QAbstractButton* minus_;
  QAbstractButton* plus_;
};
