/*
 * Shows one toast at a time, times it out and undoes what it announced. An offer is shown at once
 * only if toasts_ agrees, and dismissing a toast asks toasts_ for the next one. The timer and undo
 * both end a toast through dismissToast(), with toast_ holding the one on display.
 */
#include <utility>

#include <QPointer>

#include "L10n/L10n.h"
#include "Model/AppModel.h"

void AppModel::offerToast(std::string id, std::string text, ToastKind kind,
                          std::optional<bool> stripOutBefore) {
  const LetGoToast offered{std::move(id), std::move(text), kind, stripOutBefore};
  if (toasts_.offer(offered, kind)) present(offered);
}

void AppModel::present(const LetGoToast& shown) {
  setToast(shown);
  platform_.toastDisplay->show(*this, stripFrame, stripEdge);
  // Never cancelled: a timer whose toast has gone finds another one, or none, and leaves it.
  executor_.afterDelay(shown.kind.duration(), [model = QPointer<AppModel>(this), shown] {
    if (model && model->toast_ == shown) model->dismissToast();
  });
}

void AppModel::dismissToast() {
  if (!toast_) return;
  // Copied because setToast() empties toast_, while toasts_ still has to be told which toast
  // ended.
  const LetGoToast ended = *toast_;
  setToast(std::nullopt);
  platform_.toastDisplay->close();
  // Comes after close(), which would otherwise take down the toast just presented.
  if (auto next = toasts_.dismiss(ended)) present(*next);
}

void AppModel::undoToast() {
  if (!toast_ || !toast_->kind.undoable()) return;
  // dismissToast() may put the next toast into toast_ at once, so the undo works from this copy.
  const LetGoToast undone = *toast_;
  dismissToast();
  switch (undone.kind) {
    case ToastKind::stripOut:
      // Goes to the store directly: the model's own setStripOut() would offer another toast for
      // the undo.
      store_.setStripOut(undone.id, false);
      break;
    case ToastKind::stripIn:
      store_.setStripOut(undone.id, true);
      break;
    case ToastKind::broughtBack:
      // The earlier strip flag is put back only once letting go has succeeded, and only if one was
      // recorded with the toast.
      perform(SessionAction::letGo(), undone.id, false,
              [model = QPointer<AppModel>(this), undone](const ActionOutcome& outcome) {
                if (model && outcome.kind() == ActionOutcome::Kind::ok && undone.stripOutBefore)
                  model->store_.setStripOut(undone.id, *undone.stripOutBefore);
              });
      break;
    case ToastKind::stripHidden:
      settings_->setStripHidden(false);
      break;
    case ToastKind::letGo:
      unhide(undone.id, std::nullopt, [](bool) {});
      break;
    default:
      break;
  }
}

void AppModel::hideStrip() {
  settings_->setStripHidden(true);
  offerToast("strip",
             L10n::tr("줄을 숨겼어요. 메뉴바의 토바브룩이나 설정에서 다시 보이게 할 수 있어요"),
             ToastKind::stripHidden);
}

void AppModel::setToast(std::optional<LetGoToast> toast) {
  if (toast == toast_) return;
  toast_ = std::move(toast);
  emit toastChanged();
}
