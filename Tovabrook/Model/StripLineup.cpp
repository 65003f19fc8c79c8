/*
 * Filters the friends for the strip and recomputes the hint whenever the friend list or the
 * waiting-only setting changes.
 */
#include "Model/StripLineup.h"

#include <utility>

#include <QPointer>

#include "Filters/ShowFilter.h"
#include "Settings/AppSettings.h"

StripLineup::StripLineup(Published<std::vector<Friend>>& friends, const AppSettings& settings,
                         QObject* parent)
    : QObject(parent), friends_(friends.value()), settings_(settings) {
  // Fills the members at once, so readers have a lineup before the first change arrives.
  update();
  friends.observe([lineup = QPointer<StripLineup>(this)](const auto&) {
    if (lineup) lineup->update();
  });
  connect(&settings_, &AppSettings::waitingOnlyStripChanged, this, &StripLineup::update);
}

void StripLineup::update() {
  const bool waitingOnly = settings_.waitingOnlyStrip();
  auto filtered = ShowFilter::strip(friends_, waitingOnly);
  const auto hint = WaitingFilter::stripHint(waitingOnly, filtered.hidden);
  // Both values are assigned before the signal, so its listeners read the new lineup.
  if (filtered == filtered_ && hint == hint_) return;
  filtered_ = std::move(filtered);
  hint_ = hint;
  emit changed();
}
