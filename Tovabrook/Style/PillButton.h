#pragma once

#include <string>

#include <QAbstractButton>
#include <QColor>
#include <QPainterPath>

// The capsule button the windows share: an accent pill when prominent, else a pill in `fill`,
// both outlined in ink. The full size widens to what its container offers; the mini size, the
// menu bar's quick buttons, keeps its ideal size.
class PillButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr double pressedDrop = 1.5;
  static constexpr double disabledOpacity = 0.45;
  static constexpr int horizontalPadding = 12;
  static constexpr int verticalPadding = 7;

  struct Metrics {
    double fontSize;
    int horizontalPadding;
    int verticalPadding;
    double borderWidth;
    double pressedDrop;
    // Takes the width its container offers rather than its ideal one.
    bool widens;
  };
  static constexpr Metrics full{13, horizontalPadding, verticalPadding, 2, pressedDrop, true};
  static constexpr Metrics mini{11, 8, 4, 1.5, 1, false};

  PillButton(const QString& text, QColor fill, bool prominent, QWidget* parent = nullptr);
  PillButton(const QString& text, QColor fill, bool prominent, const Metrics& metrics,
             QWidget* parent = nullptr);

  const Metrics& metrics() const { return metrics_; }

  QColor fill() const { return fill_; }
  void setFill(QColor fill);
  bool prominent() const { return prominent_; }
  void setProminent(bool prominent);
  // A symbol of the table before the title, in the title's colour; empty for none.
  const std::string& symbol() const { return symbol_; }
  void setSymbol(std::string name);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  QPainterPath capsule() const;
  double symbolRoom() const;

  QColor fill_;
  bool prominent_;
  Metrics metrics_;
  std::string symbol_;
};
