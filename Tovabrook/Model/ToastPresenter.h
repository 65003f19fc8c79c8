#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "Concurrency/Executor.h"
#include "Model/LetGoToast.h"
#include "Model/ToastDisplay.h"
#include "Toast/ToastKind.h"
#include "Toast/ToastQueue.h"

class AppModel;

// The toasts beside the strip: at most one shown, the queue holding those that wait, each shown
// for its kind's time. Main thread only.
class ToastPresenter : public QObject {
  Q_OBJECT

 public:
  // The display shows the current toast of `shownFor`, beside that model's strip.
  ToastPresenter(AppModel& shownFor, std::shared_ptr<ToastDisplay> display, Executor& executor);

  const std::optional<LetGoToast>& current() const { return current_; }
  const ToastQueue<LetGoToast>& queue() const { return queue_; }

  // Builds a toast with a fresh token, offers it to the queue and presents it when the queue
  // says it shows now.
  void offer(std::string id, std::string text, ToastKind kind,
             std::optional<bool> stripOutBefore = std::nullopt);
  // Makes the toast current, shows it and starts its timer.
  void present(const LetGoToast& toast);
  // Ends the current toast and presents the next waiting one.
  void dismiss();
  // Ends the current toast when its kind can be undone, and gives it for its step back.
  std::optional<LetGoToast> endUndoable();

 signals:
  void currentChanged();

 private:
  void setCurrent(std::optional<LetGoToast> toast);

  AppModel& shownFor_;
  std::shared_ptr<ToastDisplay> display_;
  Executor& executor_;
  std::optional<LetGoToast> current_;
  ToastQueue<LetGoToast> queue_;
};
