#pragma once

#include <memory>
#include <utility>

#include "Concurrency/Executor.h"

// Ties what comes back to an owner on the main thread to the owner's life: once the owner, and
// this guard with it, is gone, a guarded call does nothing. Held by the owner, on the executor
// that outlives it.
class OwnerGuard {
 public:
  explicit OwnerGuard(Executor& executor) : executor_(executor) {}
  OwnerGuard(const OwnerGuard&) = delete;
  OwnerGuard& operator=(const OwnerGuard&) = delete;

  // The call, a task or a reply, made to do nothing once the owner is gone.
  template <typename Call>
  auto guarded(Call call) const {
    return [alive = std::weak_ptr<bool>(alive_), call = std::move(call)](auto&&... arguments) {
      if (alive.lock()) call(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  // Runs `work` off the main thread and hands its result to `then` on the main thread, unless
  // the owner is gone by then. The background half sees only what `work` captured.
  template <typename Work, typename Then>
  void inBackground(Executor::Priority priority, Work work, Then then) const {
    executor_.inBackground(priority, [executor = &executor_, alive = std::weak_ptr<bool>(alive_),
                                      work = std::move(work), then = std::move(then)]() mutable {
      auto result = work();
      executor->onMain([alive, then = std::move(then), result = std::move(result)]() mutable {
        if (alive.lock()) then(std::move(result));
      });
    });
  }

 private:
  Executor& executor_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
