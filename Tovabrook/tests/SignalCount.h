#pragma once

#include <QObject>

// Counts a signal's emissions while it lives.
class SignalCount {
 public:
  template <typename Sender, typename Signal>
  SignalCount(Sender* sender, Signal signal) {
    QObject::connect(sender, signal, &context_, [this] { ++count_; });
  }

  int count() const { return count_; }

 private:
  QObject context_;
  int count_ = 0;
};
