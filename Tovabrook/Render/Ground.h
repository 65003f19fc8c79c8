#pragma once

#include <QColor>
#include <QPaintEvent>
#include <QWidget>

// A widget that fills itself with one colour under whatever it holds.
class Ground : public QWidget {
 public:
  explicit Ground(QColor colour, QWidget* parent = nullptr) : QWidget(parent), colour_(colour) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};
