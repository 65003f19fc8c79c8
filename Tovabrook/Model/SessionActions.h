#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

#include "Concurrency/Executor.h"
#include "Environment/CorvelEnvironment.h"
#include "Model/FriendMarks.h"
#include "Model/LetGoToast.h"
#include "Model/ToastPresenter.h"
#include "Prompts/Alert.h"
#include "Settings/AppSettings.h"
#include "Store/CorvelStore.h"
#include "Store/RecoveryPlanner.h"

// The user's actions on sessions, with their questions, hints and toasts. The action key of an
// action is its session id, or "create" without one; at most one action per key runs at a time.
// Observed values signal only when an assignment changes them. Main thread only.
class SessionActions : public QObject {
  Q_OBJECT

 public:
  static constexpr std::string_view createKey = "create";
  using Outcome = std::function<void(ActionOutcome)>;

  // `welcomeFirst` brings the first-run welcome forward and answers true while it is open; no
  // action runs then.
  SessionActions(CorvelStore& store, AppSettings& settings, AlertRunner& alerts,
                 ToastPresenter& toasts, FriendMarks& marks, CorvelEnvironment::Clock clock,
                 std::function<bool()> welcomeFirst);

  const std::set<std::string>& inFlight() const { return inFlight_; }
  // The themed text of each key's last failure, until the key's next action starts.
  const std::map<std::string, std::string>& failures() const { return failures_; }
  bool isBusy(const std::optional<std::string>& id) const;
  std::optional<std::string> failure(const std::optional<std::string>& id) const;

  // Runs the action unless the welcome is open, the friend is a past one (but for let-go and
  // create) or its key is in flight; asks first before a Codex process that still works is
  // stopped, unless `confirmed`. Shows the outcome as a hint, a failure toast or a question.
  void perform(const SessionAction& action, const std::optional<std::string>& id, bool confirmed,
               Outcome done = {});
  // Asks how to let the friend go, then lets it go with an undoable toast.
  void letGo(const std::string& id);
  void letGoNow(const std::string& id);
  // Brings a past friend back, with its off-strip flag set when one is given, and an undoable
  // toast.
  void bringBack(const std::string& id, std::optional<bool> stripOut);
  // Wakes the sessions a reboot ended, one after another; every id goes to the store, and the
  // ids not yet in flight stay in flight until it is done.
  void restore(const std::vector<std::string>& ids,
               std::function<void(RecoveryPlanner::Outcomes)> done);
  // Stops a running restore at its next pause.
  void cancelRestore();
  // Takes an undoable toast's step back: the off-strip flag, the let-go, the bringing back or
  // the hidden strip.
  void undo(const LetGoToast& toast);
  // The failures of sessions that left go with them.
  void forgetFailures(const std::set<std::string>& ids);

 signals:
  void inFlightChanged();
  void failuresChanged();

 private:
  // The friend's name, looked up in the friends, then the past friends; empty when unknown.
  std::string nameOf(const std::optional<std::string>& id) const;
  void showBusyHint(const SessionAction& action, const std::optional<std::string>& id);
  void showFailure(const std::string& text, const std::optional<std::string>& id);
  // Shows the store's outcome, then runs `then`: after the question of a stop elsewhere, and
  // the enter it may lead to.
  void afterOutcome(const SessionAction& action, const std::optional<std::string>& id,
                    const std::string& key, const ActionOutcome& outcome,
                    std::function<void()> then);
  void run(const SessionAction& action, const std::optional<std::string>& id, Outcome done);
  // Lets the friend go and offers the let-go toast.
  void letGoWithToast(const std::string& id, const std::string& name);
  // The store's unhide with the arrival mark; `done` gets whether the store brought it back.
  void unhide(const std::string& id, std::optional<bool> stripOut, std::function<void(bool)> done);
  void setInFlight(std::set<std::string> keys);
  void setFailures(std::map<std::string, std::string> failures);

  CorvelStore& store_;
  AppSettings& settings_;
  AlertRunner& alerts_;
  ToastPresenter& toasts_;
  FriendMarks& marks_;
  CorvelEnvironment::Clock clock_;
  std::function<bool()> welcomeFirst_;

  std::set<std::string> inFlight_;
  std::map<std::string, std::string> failures_;
  Executor::Cancellation restoreCancel_;
};
