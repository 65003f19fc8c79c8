/*
 * Shows toasts one at a time: `offer` lets the queue decide whether a toast appears now, and
 * `dismiss`, called by the timer or by `endUndoable`, brings up the next one.
 */
#include "Model/ToastPresenter.h"

#include <utility>

#include <QPointer>

#include "Model/AppModel.h"

ToastPresenter::ToastPresenter(AppModel& shownFor, std::shared_ptr<ToastDisplay> display,
                               Executor& executor)
    : shownFor_(shownFor), display_(std::move(display)), executor_(executor) {}

void ToastPresenter::offer(std::string id, std::string text, ToastKind kind,
                           std::optional<bool> stripOutBefore) {
  // The queue and `present` get this same toast, so its token matches in both.
  const LetGoToast offered{std::move(id), std::move(text), kind, stripOutBefore};
  if (queue_.offer(offered, kind)) present(offered);
}

void ToastPresenter::present(const LetGoToast& shown) {
  setCurrent(shown);
  display_->show(shownFor_, shownFor_.stripFrame, shownFor_.stripEdge);
  // Never cancelled: a timer whose toast has gone finds another one, or none, and leaves it.
  executor_.afterDelay(shown.kind.duration(), [presenter = QPointer<ToastPresenter>(this), shown] {
    if (presenter && presenter->current_ == shown) presenter->dismiss();
  });
}

void ToastPresenter::dismiss() {
  if (!current_) return;
  // Copied because the next line clears `current_`, while the queue still needs to know which
  // toast ended.
  const LetGoToast ended = *current_;
  setCurrent(std::nullopt);
  display_->close();
  if (auto next = queue_.dismiss(ended)) present(*next);
}

std::optional<LetGoToast> ToastPresenter::endUndoable() {
  if (!current_ || !current_->kind.undoable()) return std::nullopt;
  // The copy must precede `dismiss`, which may already put the next toast in `current_`.
  const LetGoToast undone = *current_;
  dismiss();
  return undone;
}

void ToastPresenter::setCurrent(std::optional<LetGoToast> toast) {
  if (toast == current_) return;
  current_ = std::move(toast);
  emit currentChanged();
}
