#pragma once

#include <QColor>
#include <QWidget>

// A round dot in a colour, as the chips, status lines and rows show a state; by default with a
// 1-point ink ring inside its edge.
class StateDot : public QWidget {
  Q_OBJECT

 public:
  enum class Ring { ink, none };

  StateDot(QColor colour, int diameter, QWidget* parent = nullptr);
  StateDot(QColor colour, int diameter, Ring ring, QWidget* parent = nullptr);

  QColor colour() const { return colour_; }
  void setColour(QColor colour);
  Ring ring() const { return ring_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  Ring ring_;
};
