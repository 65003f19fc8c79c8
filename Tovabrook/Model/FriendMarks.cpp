/*
 * Keeps the selection, recent arrivals and running bursts of friends, and changes their off-strip
 * flag in the store. Arrivals expire by age when read, while each burst gets a delayed task that
 * removes it. The selection setters and mark() signal after the new value is in place, so a slot
 * reads the current state.
 */
#include "Model/FriendMarks.h"

#include <utility>

#include <QPointer>

#include "L10n/Localizer.h"
#include "Model/KnownFriends.h"
#include "Motion/ArtTime.h"
#include "Store/LetGo.h"

// Everything but the clock is kept by reference and has to outlive this object.
FriendMarks::FriendMarks(CorvelStore& store, const AppSettings& settings, ActivityGate& gate,
                         const StripLineup& lineup, Executor& executor,
                         CorvelEnvironment::Clock clock, ToastPresenter& toasts)
    : store_(store),
      settings_(settings),
      gate_(gate),
      lineup_(lineup),
      executor_(executor),
      clock_(std::move(clock)),
      toasts_(toasts) {}

void FriendMarks::setSelection(std::optional<std::string> id) {
  const bool changed = id != selection_;
  selection_ = std::move(id);
  if (changed) emit selectionChanged();
  // An ordinary selection ends the hold even when the id is the same; selectAndHold() raises
  // holding_ to prevent that.
  if (!holding_) setHeldSelection(std::nullopt);
}

void FriendMarks::setHeldSelection(std::optional<std::string> id) {
  if (id == heldSelection_) return;
  heldSelection_ = std::move(id);
  emit heldSelectionChanged();
}

void FriendMarks::selectAndHold(const std::string& id) {
  // The flag covers only the call to setSelection(). Without it, holding the friend already held
  // would signal an empty hold and then the same id again.
  holding_ = true;
  setSelection(id);
  holding_ = false;
  setHeldSelection(id);
}

std::optional<Friend> FriendMarks::selectedFriend() const {
  if (!selection_) return std::nullopt;
  const Friend* found =
      KnownFriends::find(store_.friends.value(), store_.pastFriends.value(), *selection_);
  if (!found) return std::nullopt;
  // Returns a copy, so the caller keeps no pointer into the store's lists.
  return *found;
}

void FriendMarks::noteArrival(const std::string& id, Instant now) {
  // Uses the same limit as arrivals(): a friend noted at 100 still counts at 109.9, but not at
  // 110.
  std::erase_if(arrivedAt_, [&](const auto& entry) { return now - entry.second >= arrivalLife; });
  arrivedAt_[id] = now;
}

std::set<std::string> FriendMarks::arrivals(Instant now) const {
  std::set<std::string> ids;
  for (const auto& [id, at] : arrivedAt_)
    if (now - at < arrivalLife) ids.insert(id);
  return ids;
}

bool FriendMarks::artStill() const {
  // Checked once, when a burst is asked for; a burst already marked runs out by its own timer.
  return settings_.theme() == AppTheme::serious || gate_.screensDark() || gate_.lowPowerMode();
}

void FriendMarks::celebrate(const std::string& id) {
  if (artStill()) return;
  // The gate hears of the friends on the strip before celebratingChanged reaches any observer.
  gate_.noteFriends(lineup_.shown(), clock_());
  mark(&FriendMarks::celebrating_, &FriendMarks::celebratingChanged, id, celebrationLife);
}

void FriendMarks::wakeUp(const std::string& id) {
  if (artStill()) return;
  mark(&FriendMarks::waking_, &FriendMarks::wakingChanged, id, wakingLife);
}

void FriendMarks::mark(std::map<std::string, double> FriendMarks::*marks,
                       void (FriendMarks::*changed)(), const std::string& id, double life) {
  const double start = ArtTime::at(clock_());
  auto& held = this->*marks;
  // Two calls at the same clock reading give the same start, so the second emits nothing. Both
  // still set a timer: the first removes the mark and the second finds none.
  if (const auto found = held.find(id); found == held.end() || found->second != start) {
    held[id] = start;
    emit(this->*changed)();
  }
  executor_.afterDelay(life, [owner = QPointer<FriendMarks>(this), marks, changed, id, start] {
    if (!owner) return;
    auto& current = owner.data()->*marks;
    const auto found = current.find(id);
    // A mark renewed meanwhile has a different start and belongs to its own timer. A burst at 20.0
    // renewed at 20.6 survives the check at 21.0 and goes at 21.6.
    if (found == current.end() || found->second != start) return;
    current.erase(found);
    emit(owner.data()->*changed)();
  });
}

bool FriendMarks::setStripOut(const std::string& id, bool off) {
  if (!store_.setStripOut(id, off)) return false;
  const Friend* found = KnownFriends::find(store_.friends.value(), store_.pastFriends.value(), id);
  // A friend in neither list gets an empty name rather than stopping the toast, since the store
  // has already made the change.
  const std::string name = found ? found->name : std::string();
  const AppTheme theme = settings_.theme();
  const Localizer& localizer = Localizer::current();
  toasts_.offer(id,
                off ? LetGo::stripOutToast(name, theme, localizer)
                    : LetGo::stripInToast(name, theme, localizer),
                off ? ToastKind::stripOut : ToastKind::stripIn);
  return true;
}
