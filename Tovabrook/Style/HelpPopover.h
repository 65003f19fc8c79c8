#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;

// The explanation of a HelpButton: a popup holding the text in a block of fixed width, wrapped
// and growing downwards.
class HelpPopover : public QFrame {
  Q_OBJECT

 public:
  static constexpr int textWidth = 280;
  static constexpr int padding = 14;

  // `anchor` is the button it belongs to; a press on it closes the popover without reaching it,
  // so that the press does not open the popover again.
  HelpPopover(const QString& text, QWidget* anchor);

  // Centred below `anchor` (global coordinates), moved sideways and then above the anchor as
  // needed to stay on `screen`.
  static QPoint position(const QRect& anchor, const QSize& size, const QRect& screen);

  void showBelowAnchor();
  QLabel* label() const { return label_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* anchor_;
  QLabel* label_;
};
