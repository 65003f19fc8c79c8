#pragma once

#include <functional>

#include <QAbstractButton>

#include "Corvel/ToggleGuard.h"

// A board row's small button that takes its friend off the strip or puts it back. It is faint
// until its row is hovered or selected or it has the focus, and takes clicks all the same; a
// click toggles through the guard, so at most once a quarter second.
class BoardStripButton : public QAbstractButton {
  Q_OBJECT

 public:
  // Monotonic seconds.
  using Clock = std::function<double()>;

  static constexpr double fontSize = 11.5;
  static constexpr int horizontalPadding = 8;
  static constexpr int verticalPadding = 2;
  static constexpr double cornerRadius = 5;
  static constexpr double faintOpacity = 0.3;

  BoardStripButton(Clock clock, std::function<void()> toggle, QWidget* parent = nullptr);

  // "줄에 넣기" for a friend off the strip, else "줄에서 빼기".
  static QString title(bool stripOut);
  void setStripOut(bool stripOut);

  // The row is hovered or selected.
  void setRowActive(bool active);
  double opacity() const;
  const ToggleGuard& guard() const { return guard_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  Clock clock_;
  std::function<void()> toggle_;
  ToggleGuard guard_;
  bool rowActive_ = false;
};
