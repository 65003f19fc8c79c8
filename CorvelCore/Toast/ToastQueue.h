#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Toast/ToastKind.h"

// Decides whether an offered toast shows now, waits or is dropped, and which waiting toast
// follows a dismissed one. One toast shows at a time.
template <typename Toast>
class ToastQueue {
 public:
  static constexpr std::size_t maxWaiting = 3;

  const std::optional<Toast>& current() const { return current_; }
  // The class of the current toast: letGo for every undoable kind, failure for failures and
  // notices, hint for hints.
  std::optional<ToastKind> currentKind() const { return currentKind_; }
  const std::vector<Toast>& waiting() const { return waiting_; }

  // True when the toast became current and is to be presented now.
  bool offer(const Toast& toast, ToastKind kind) {
    if (kind.undoable()) return show(toast, ToastKind::letGo);
    if (kind == ToastKind::hint) {
      if (current_ && currentKind_ != ToastKind::hint) return false;
      return show(toast, ToastKind::hint);
    }
    // A failure or a notice must not push away a toast that can still be undone.
    if (currentKind_ == ToastKind::letGo) {
      waiting_.push_back(toast);
      if (waiting_.size() > maxWaiting)
        waiting_.erase(waiting_.begin(), waiting_.end() - static_cast<std::ptrdiff_t>(maxWaiting));
      return false;
    }
    return show(toast, ToastKind::failure);
  }

  // Ends the toast if it is the current one and returns the waiting toast that follows it.
  std::optional<Toast> dismiss(const Toast& toast) {
    if (!current_ || !(*current_ == toast)) return std::nullopt;
    current_.reset();
    currentKind_.reset();
    if (waiting_.empty()) return std::nullopt;
    Toast next = waiting_.front();
    waiting_.erase(waiting_.begin());
    show(next, ToastKind::failure);
    return next;
  }

 private:
  bool show(const Toast& toast, ToastKind kindClass) {
    current_ = toast;
    currentKind_ = kindClass;
    return true;
  }

  std::optional<Toast> current_;
  std::optional<ToastKind> currentKind_;
  std::vector<Toast> waiting_;
};
