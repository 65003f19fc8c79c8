#pragma once

#include <string>
#include <utility>

// What a press on the strip lands on: a friend's cell, with the friend's id, or one of the
// strip's own controls, which carry none.
class StripTarget {
 public:
  enum class Kind { friendCell, foldButton, badge, hint };

  static StripTarget ofFriend(std::string id) { return {Kind::friendCell, std::move(id)}; }
  static StripTarget foldButton() { return {Kind::foldButton, {}}; }
  static StripTarget badge() { return {Kind::badge, {}}; }
  static StripTarget hint() { return {Kind::hint, {}}; }

  Kind kind() const { return kind_; }
  bool isFriend() const { return kind_ == Kind::friendCell; }
  // Empty for a control.
  const std::string& friendID() const { return friendID_; }

  bool operator==(const StripTarget&) const = default;

 private:
  StripTarget(Kind kind, std::string friendID) : kind_(kind), friendID_(std::move(friendID)) {}

  Kind kind_;
  std::string friendID_;
};
