/*
 * Answers what the strip shows and hints at, takes friends off it or puts them back, and plays its
 * pick-up and drop sounds. Both queries run the current friends through the same filter, one using
 * what it shows and the other what it hides.
 */
#include <algorithm>

#include "Filters/ShowFilter.h"
#include "L10n/Localizer.h"
#include "Model/AppModel.h"
#include "Store/LetGo.h"

std::vector<Friend> AppModel::stripFriends() const {
  if (settings_->stripFolded()) return {};
  return ShowFilter::strip(store_.friends.value(), settings_->waitingOnlyStrip()).shown;
}

std::optional<std::int64_t> AppModel::stripHint() const {
  if (settings_->stripFolded()) return std::nullopt;
  const bool waitingOnly = settings_->waitingOnlyStrip();
  return WaitingFilter::stripHint(waitingOnly,
                                  ShowFilter::strip(store_.friends.value(), waitingOnly).hidden);
}

bool AppModel::setStripOut(const std::string& id, bool off) {
  // When the store changed nothing there is nothing to undo, so no toast is offered.
  if (!store_.setStripOut(id, off)) return false;
  std::string name;
  // Current friends are searched first, so their name wins if an id is in both lists. An id in
  // neither leaves the name empty, and the toast is still offered.
  for (const auto* list : {&store_.friends.value(), &store_.pastFriends.value()}) {
    const auto found =
        std::find_if(list->begin(), list->end(), [&](const Friend& one) { return one.id == id; });
    if (found == list->end()) continue;
    name = found->name;
    break;
  }
  const AppTheme theme = settings_->theme();
  const Localizer& localizer = Localizer::current();
  offerToast(id,
             off ? LetGo::stripOutToast(name, theme, localizer)
                 : LetGo::stripInToast(name, theme, localizer),
             off ? ToastKind::stripOut : ToastKind::stripIn);
  return true;
}

void AppModel::stripPickedUp() { play(SoundPlanner::pickUp(settings_->soundEffects(), quiet())); }

void AppModel::stripDropped() { play(SoundPlanner::drop(settings_->soundEffects(), quiet())); }
