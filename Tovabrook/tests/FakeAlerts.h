#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "Prompts/Alert.h"

// Answers alerts from a queue the test fills, at once; an alert asked with the queue empty
// waits until the test answers it with `answer`.
class FakeAlerts : public AlertRunner {
 public:
  std::deque<std::optional<std::size_t>> next;
  std::vector<Alert> asked;
  // The window each of `asked` was to hold, none for the whole app.
  std::vector<QWidget*> parents;

  void run(const Alert& alert, QWidget* parent, Answer answer) override {
    asked.push_back(alert);
    parents.push_back(parent);
    if (next.empty()) {
      waiting_.push_back(std::move(answer));
      return;
    }
    const auto button = next.front();
    next.pop_front();
    answer(button);
  }

  // Answers the oldest alert still waiting.
  void answer(std::optional<std::size_t> button) {
    auto waiting = std::move(waiting_.front());
    waiting_.pop_front();
    waiting(button);
  }
  std::size_t waiting() const { return waiting_.size(); }

 private:
  std::deque<Answer> waiting_;
};
