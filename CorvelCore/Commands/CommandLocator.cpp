/*
 * Runs one lookup at a time on a detached thread and hands every caller the same future. The
 * outcome is recorded before the promise is fulfilled, so a waiter that wakes after a fruitless
 * lookup can start a new one.
 */
#include "Commands/CommandLocator.h"

#include <thread>
#include <utility>

CommandLocator::CommandLocator(Find find) : state_(std::make_shared<State>()) {
  state_->find = std::move(find);
}

std::shared_future<CommandLookup> CommandLocator::start() {
  // Held until `task` is stored, so a quick lookup cannot clear it first.
  std::lock_guard guard(state_->lock);
  if (state_->task) return *state_->task;
  std::promise<CommandLookup> promise;
  std::shared_future<CommandLookup> task = promise.get_future().share();
  std::thread([state = state_, promise = std::move(promise)]() mutable {
    CommandLookup result = state->find();
    {
      std::lock_guard kept(state->lock);
      if (result.found || result.pathEnv) {
        state->cached = result;
      } else {
        state->task.reset();
      }
    }
    promise.set_value(std::move(result));
  }).detach();
  state_->task = task;
  return task;
}

void CommandLocator::warm() { start(); }

CommandLookup CommandLocator::resolve() { return start().get(); }

std::optional<CommandLookup> CommandLocator::cached() const {
  std::lock_guard guard(state_->lock);
  return state_->cached;
}
