/*
 * Builds the one action that carries a payload, moving the folder and name into it.
 */
#include "Session/SessionAction.h"

#include <utility>

SessionAction SessionAction::create(std::string cwd, std::string name, bool remoteControl) {
  SessionAction action(Kind::create);
  action.cwd_ = std::move(cwd);
  action.name_ = std::move(name);
  action.remoteControl_ = remoteControl;
  return action;
}
