#pragma once

#include <QColor>
#include <QWidget>

// A round dot in a colour with a 1-point ink ring inside its edge, as the chips and the status
// lines show a state.
class StateDot : public QWidget {
  Q_OBJECT

 public:
  StateDot(QColor colour, int diameter, QWidget* parent = nullptr);

  QColor colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};
