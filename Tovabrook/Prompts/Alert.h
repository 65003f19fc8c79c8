#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// One modal question or message, as values: what it says and which buttons it offers, first
// button first. Without buttons of its own it shows the toolkit's single OK button.
struct Alert {
  enum class Style { warning, critical };

  std::string message;
  std::optional<std::string> informative{};
  std::vector<std::string> buttons{};
  // The button that Escape presses.
  std::optional<std::size_t> cancelButton{};
  Style style = Style::warning;

  bool operator==(const Alert&) const = default;
};

// Shows alerts one at a time without blocking the caller; the answer comes later, on the main
// thread: the position of the pressed button among `buttons`, none for any other way out.
class AlertRunner {
 public:
  using Answer = std::function<void(std::optional<std::size_t> button)>;

  virtual ~AlertRunner() = default;
  // With a parent the alert holds only that window; without one, the whole app.
  virtual void run(const Alert& alert, QWidget* parent, Answer answer) = 0;
};
