#pragma once

#include <string>

#include "Text/EnumText.h"

// A user's action on a session, carried from the views to the store. Only create has a payload;
// actions are equal when their cases and payloads are.
class SessionAction {
 public:
  enum class Kind {
    create,  // start a new background session in a folder under a name
    enter,   // bring the session to the front, or reopen it
    sleep,   // stop the session
    wake,    // resume a sleeping session
    letGo,   // move the friend into the past friends
  };

  static SessionAction create(std::string cwd, std::string name, bool remoteControl);
  static SessionAction enter() { return SessionAction(Kind::enter); }
  static SessionAction sleep() { return SessionAction(Kind::sleep); }
  static SessionAction wake() { return SessionAction(Kind::wake); }
  static SessionAction letGo() { return SessionAction(Kind::letGo); }

  Kind kind() const { return kind_; }
  // The payload of create; empty and false for every other case.
  const std::string& cwd() const { return cwd_; }
  const std::string& name() const { return name_; }
  bool remoteControl() const { return remoteControl_; }

  bool operator==(const SessionAction&) const = default;

 private:
  explicit SessionAction(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::string cwd_;
  std::string name_;
  bool remoteControl_ = false;
};

// The action log names actions by these.
template <>
struct EnumText<SessionAction::Kind> {
  using K = SessionAction::Kind;
  static constexpr std::array names{
      std::pair{K::create, std::string_view("create")},
      std::pair{K::enter, std::string_view("enter")},
      std::pair{K::sleep, std::string_view("sleep")},
      std::pair{K::wake, std::string_view("wake")},
      std::pair{K::letGo, std::string_view("letGo")},
  };
};
