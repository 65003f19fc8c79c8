/*
 * Holds the selected friend and decides which window comes forward. The setters signal only when a
 * value changes, and reveal() sets both the selection and the held selection before it opens the
 * window. While welcome is open, requests for other windows bring it forward instead.
 */
#include "Model/AppModel.h"

#include <utility>

void AppModel::setSelection(std::optional<std::string> id) {
  // Compared before the move below overwrites the old value.
  const bool changed = id != selection_;
  selection_ = std::move(id);
  if (changed) emit selectionChanged();
  // Runs even when the id is unchanged: after reveal("a"), setSelection("a") emits no
  // selectionChanged but still ends the hold.
  if (!holding_) setHeldSelection(std::nullopt);
}

void AppModel::setHeldSelection(std::optional<std::string> id) {
  if (id == heldSelection_) return;
  heldSelection_ = std::move(id);
  emit heldSelectionChanged();
}

void AppModel::reveal(const std::string& id) {
  // Keeps setSelection() from clearing the hold. Without it, revealing a friend already held would
  // signal twice, once for empty and once for the same id.
  holding_ = true;
  setSelection(id);
  holding_ = false;
  setHeldSelection(id);
  openCorvel();
}

std::optional<Friend> AppModel::selectedFriend() const {
  if (!selection_) return std::nullopt;
  const Friend* found = findFriend(store_.friends.value(), *selection_);
  if (!found) found = findFriend(store_.pastFriends.value(), *selection_);
  if (!found) return std::nullopt;
  return *found;
}

void AppModel::setWelcomeOpen(bool value) {
  if (value == welcomeOpen_) return;
  welcomeOpen_ = value;
  emit welcomeOpenChanged();
}

void AppModel::setSettingsPane(SettingsPane pane) {
  if (pane == settingsPane_) return;
  settingsPane_ = pane;
  emit settingsPaneChanged();
}

void AppModel::openCorvel() { showWindow(&WindowOpener::showCorvel); }

void AppModel::openSettings(std::optional<SettingsPane> pane) {
  // The pane changes only if settings can really be shown, which an open welcome prevents.
  if (!welcomeOpen_ && pane) setSettingsPane(*pane);
  showWindow(&WindowOpener::showSettings);
}

void AppModel::openPastFriends() { showWindow(&WindowOpener::showPastFriends); }

void AppModel::openLegend() {
  // Returning here keeps the legend from being switched on while its window stays unopened.
  if (bringWelcomeForward()) return;
  openCorvel();
  setShowLegend(true);
}

void AppModel::setShowLegend(bool value) {
  if (value == showLegend_) return;
  showLegend_ = value;
  emit showLegendChanged();
}

bool AppModel::bringWelcomeForward() {
  if (!welcomeOpen_) return false;
  if (windows_) windows_->bringWelcomeForward();
  return true;
}

void AppModel::showWindow(void (WindowOpener::*show)()) {
  if (bringWelcomeForward() || !windows_) return;
  (windows_->*show)();
}
