#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "Text/EnumText.h"

// What running a planned command gave. Two outcomes are equal when their case and payload are.
class ActionOutcome {
 public:
  // Done; for a newly started background session, its job short id when one was read.
  struct Ok {
    std::optional<std::string> newShortId;
    bool operator==(const Ok&) const = default;
  };
  // Failed, with the message to show.
  struct Failed {
    std::string message;
    bool operator==(const Failed&) const = default;
  };
  // Not stopped here, with the message that says where to stop it.
  struct StopElsewhere {
    std::string message;
    bool operator==(const StopElsewhere&) const = default;
  };
  // Refused: an action for the same session was still running or the session was being woken.
  struct IgnoredBusy {
    bool operator==(const IgnoredBusy&) const = default;
  };

  using Case = std::variant<Ok, Failed, StopElsewhere, IgnoredBusy>;

  // The cases in the order of `Case`.
  enum class Kind { ok, failed, stopElsewhere, ignoredBusy };

  static ActionOutcome ok(std::optional<std::string> newShortId = std::nullopt) {
    return Case(Ok{std::move(newShortId)});
  }
  static ActionOutcome failed(std::string message) { return Case(Failed{std::move(message)}); }
  static ActionOutcome stopElsewhere(std::string message) {
    return Case(StopElsewhere{std::move(message)});
  }
  static ActionOutcome ignoredBusy() { return Case(IgnoredBusy{}); }

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  const Case& value() const { return value_; }
  // The payload when the outcome is of case `C`, else null.
  template <typename C>
  const C* as() const {
    return std::get_if<C>(&value_);
  }

  bool operator==(const ActionOutcome&) const = default;

 private:
  ActionOutcome(Case value) : value_(std::move(value)) {}

  Case value_;
};

template <>
struct EnumText<ActionOutcome::Kind> {
  using K = ActionOutcome::Kind;
  static constexpr std::array names{std::pair{K::ok, std::string_view("ok")},
                                    std::pair{K::failed, std::string_view("failed")},
                                    std::pair{K::stopElsewhere, std::string_view("stopElsewhere")},
                                    std::pair{K::ignoredBusy, std::string_view("ignoredBusy")}};
};

static_assert(EnumText<ActionOutcome::Kind>::names.size() ==
              std::variant_size_v<ActionOutcome::Case>);
