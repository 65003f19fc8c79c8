#include "Filters/ShowFilter.h"
#include "Model/AppModel.h"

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
