#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that reach the objects it filters; it lets every one pass.
class EventCount : public QObject {
 public:
  explicit EventCount(QEvent::Type type) : type_(type) {}

  int count = 0;

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};
