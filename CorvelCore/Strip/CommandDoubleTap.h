#pragma once

#include <cstdint>
#include <optional>

// Recognises a quick double tap of one modifier key with no other input in between. Times are
// seconds on the caller's event clock; the activity count is the caller's count of input events.
class CommandDoubleTap {
 public:
  // Longest press that still counts as a tap.
  static constexpr double maxHold = 0.35;
  // Longest pause from the first release to the second press.
  static constexpr double maxGap = 0.4;

  enum class Input { down, up, other };

  // The input of one modifier change: whether the key is down now, whether another modifier is
  // down, and whether the key was down before. None when the key did not change.
  static std::optional<Input> input(bool command, bool others, bool wasCommand);

  // True exactly when this input completes a double tap.
  bool handle(Input input, double time, std::optional<std::uint64_t> activity);

  std::optional<double> pressedAt() const { return pressedAt_; }
  std::optional<double> firstReleasedAt() const { return firstReleasedAt_; }
  std::optional<std::uint64_t> activityAtStart() const { return activityAtStart_; }

 private:
  void reset();

  std::optional<double> pressedAt_;
  std::optional<double> firstReleasedAt_;
  std::optional<std::uint64_t> activityAtStart_;
};
