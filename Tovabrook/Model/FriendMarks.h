#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include <QObject>

#include "Activity/ActivityGate.h"
#include "Concurrency/Executor.h"
#include "Environment/CorvelEnvironment.h"
#include "Friends/Friend.h"
#include "Model/StripLineup.h"
#include "Model/ToastPresenter.h"
#include "Settings/AppSettings.h"
#include "Store/CorvelStore.h"

// What the app marks on friends beyond the store: the selection and the selection held for the
// strip, the menu bar or a notification, the friends just brought back, the done bursts and
// wake-ups the art plays, and the off-strip flag with its undoable toast. Observed values signal
// only when an assignment changes them. Main thread only.
class FriendMarks : public QObject {
  Q_OBJECT

 public:
  // Friends just brought back, marked for 10 s.
  static constexpr double arrivalLife = 10;
  // A done burst lives 1.0 s, a wake-up 0.9 s, unless a newer one replaces it.
  static constexpr double celebrationLife = 1.0;
  static constexpr double wakingLife = 0.9;

  FriendMarks(CorvelStore& store, const AppSettings& settings, ActivityGate& gate,
              const StripLineup& lineup, Executor& executor, CorvelEnvironment::Clock clock,
              ToastPresenter& toasts);

  // The selected friend. Every assignment, even of the same id, also clears the held selection
  // unless a hold is being set.
  const std::optional<std::string>& selection() const { return selection_; }
  void setSelection(std::optional<std::string> id);
  const std::optional<std::string>& heldSelection() const { return heldSelection_; }
  void setHeldSelection(std::optional<std::string> id);
  bool holding() const { return holding_; }
  void setHolding(bool value) { holding_ = value; }
  // Selects the friend and holds that selection.
  void selectAndHold(const std::string& id);
  // The selected friend among the friends, else among the past friends.
  std::optional<Friend> selectedFriend() const;

  // Forgets the marks that have run out, then marks the friend as arriving now.
  void noteArrival(const std::string& id, Instant now);
  // A bringing back that failed: the friend did not arrive.
  void forgetArrival(const std::string& id) { arrivedAt_.erase(id); }
  // The friends marked less than 10 s before now; a mark after now counts too.
  std::set<std::string> arrivals(Instant now) const;

  // The start of each friend's done burst and wake-up, in seconds on the art's time base.
  const std::map<std::string, double>& celebrating() const { return celebrating_; }
  const std::map<std::string, double>& waking() const { return waking_; }
  // Each marks the friend from now, unless the look is serious or the art holds still.
  void celebrate(const std::string& id);
  void wakeUp(const std::string& id);

  // Takes the friend off the strip or puts it back, with an undoable toast; false, and no
  // toast, when the store changed nothing.
  bool setStripOut(const std::string& id, bool off);

 signals:
  void selectionChanged();
  void heldSelectionChanged();
  void celebratingChanged();
  void wakingChanged();

 private:
  // The serious look, a dark desktop or low power: the art plays no bursts then.
  bool artStill() const;
  // Marks the friend in `marks` from now, and removes that mark after `life` seconds unless a
  // newer one replaced it.
  void mark(std::map<std::string, double> FriendMarks::*marks, void (FriendMarks::*changed)(),
            const std::string& id, double life);

  CorvelStore& store_;
  const AppSettings& settings_;
  ActivityGate& gate_;
  const StripLineup& lineup_;
  Executor& executor_;
  CorvelEnvironment::Clock clock_;
  ToastPresenter& toasts_;

  std::optional<std::string> selection_;
  std::optional<std::string> heldSelection_;
  bool holding_ = false;
  std::map<std::string, Instant> arrivedAt_;
  std::map<std::string, double> celebrating_;
  std::map<std::string, double> waking_;
};
