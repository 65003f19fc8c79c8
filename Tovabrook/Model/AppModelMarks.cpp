/*
 * Keeps short-lived marks on friends by id. Arrivals are judged by age whenever they are read,
 * while celebrations and wake-ups stay in their maps until a delayed task removes them. Both
 * bursts go through mark(), which learns from member pointers which map to change and which signal
 * to emit.
 */
#include <QPointer>

#include "Filters/ShowFilter.h"
#include "Model/AppModel.h"
#include "Motion/ArtTime.h"

void AppModel::noteArrival(const std::string& id, Instant now) {
  // Old entries are dropped only here, so arrivals(), which is const, has to test the age again.
  std::erase_if(arrivedAt_, [&](const auto& entry) { return now - entry.second >= arrivalLife; });
  arrivedAt_[id] = now;
}

std::set<std::string> AppModel::arrivals(Instant now) const {
  std::set<std::string> ids;
  for (const auto& [id, at] : arrivedAt_)
    if (now - at < arrivalLife) ids.insert(id);
  return ids;
}

void AppModel::celebrate(const std::string& id) {
  if (settings_->theme() == AppTheme::serious || quiet() || gate_.lowPowerMode()) return;
  gate_.noteFriends(ShowFilter::strip(store_.friends.value(), settings_->waitingOnlyStrip()).shown,
                    clock_());
  mark(&AppModel::celebrating_, &AppModel::celebratingChanged, id, celebrationLife);
}

void AppModel::wakeUp(const std::string& id) {
  if (settings_->theme() == AppTheme::serious || quiet() || gate_.lowPowerMode()) return;
  mark(&AppModel::waking_, &AppModel::wakingChanged, id, wakingLife);
}

void AppModel::mark(std::map<std::string, double> AppModel::*marks, void (AppModel::*changed)(),
                    const std::string& id, double life) {
  const double start = ArtTime::at(clock_());
  auto& held = this->*marks;
  if (const auto found = held.find(id); found == held.end() || found->second != start) {
    held[id] = start;
    emit(this->*changed)();
  }
  executor_.afterDelay(life, [model = QPointer<AppModel>(this), marks, changed, id, start] {
    if (!model) return;
    auto& current = model.data()->*marks;
    const auto found = current.find(id);
    // The start time identifies the mark. With a life of 1.0, marks at 5.0 and 5.4 leave 5.4 in
    // the map, so the first timer stops here and the second removes it.
    if (found == current.end() || found->second != start) return;
    current.erase(found);
    emit(model.data()->*changed)();
  });
}
