/*
 * Keeps the welcome's answers and passes their changes through store(), which writes the field
 * before it signals, so that a listener reads the new value. updateFound() goes through the tools'
 * own setters with updating_ raised, and apply() copies the answers into the settings and then
 * marks them applied.
 */
#include "Onboarding/WelcomeChoices.h"

#include "Settings/AppSettings.h"

WelcomeChoices::WelcomeChoices(bool claude, bool codex, QObject* parent)
    : QObject(parent), claudeFound_(claude), codexFound_(codex), claude_(claude), codex_(codex) {}

template <typename Value>
void WelcomeChoices::store(Value& field, Value value, void (WelcomeChoices::*changed)()) {
  if (field == value) return;
  field = value;
  emit(this->*changed)();
}

void WelcomeChoices::setClaude(bool value) {
  store(claude_, value, &WelcomeChoices::claudeChanged);
  // Marked even when the value stays the same: a switch set to off while already off is still the
  // user's answer.
  if (!updating_) claudeTouched_ = true;
}

void WelcomeChoices::setCodex(bool value) {
  store(codex_, value, &WelcomeChoices::codexChanged);
  if (!updating_) codexTouched_ = true;
}

void WelcomeChoices::setTheme(AppTheme value) {
  store(theme_, value, &WelcomeChoices::themeChanged);
}

void WelcomeChoices::setNotifications(bool value) {
  store(notifications_, value, &WelcomeChoices::notificationsChanged);
}

void WelcomeChoices::setSounds(bool value) {
  store(sounds_, value, &WelcomeChoices::soundsChanged);
}

void WelcomeChoices::setStripNames(bool value) {
  store(stripNames_, value, &WelcomeChoices::stripNamesChanged);
}

void WelcomeChoices::setLaunchAtLogin(bool value) {
  store(launchAtLogin_, value, &WelcomeChoices::launchAtLoginChanged);
}

void WelcomeChoices::setCheckForUpdates(bool value) {
  store(checkForUpdates_, value, &WelcomeChoices::checkForUpdatesChanged);
}

void WelcomeChoices::updateFound(bool claude, bool codex) {
  updating_ = true;
  // Only the step from missing to found counts. With Codex missing and untouched, a true answer
  // sets codexFound_ and then codex_; once touched, only codexFound_ changes.
  if (claude && !claudeFound_) {
    store(claudeFound_, true, &WelcomeChoices::claudeFoundChanged);
    if (!claudeTouched_) setClaude(true);
  }
  if (codex && !codexFound_) {
    store(codexFound_, true, &WelcomeChoices::codexFoundChanged);
    if (!codexTouched_) setCodex(true);
  }
  updating_ = false;
}

void WelcomeChoices::apply(AppSettings& settings, bool codexAsked) {
  if (claude_ || codex_) {
    settings.setShowClaudeSessions(claude_);
    settings.setShowCodexSessions(codex_);
  }
  settings.setTheme(theme_);
  settings.setNotificationsEnabled(notifications_);
  settings.setSoundEffects(sounds_);
  settings.setDoneChime(sounds_);
  settings.setShowStripNames(stripNames_);
  settings.setCheckForUpdates(checkForUpdates_);
  settings.setHookConsentShown(true);
  settings.setUpdateDisclosureShown(true);
  settings.setWelcomeDone(true);
  if (codexAsked) settings.setCodexAskShown(true);
  // Comes last, so a listener finds the settings written. A second call writes them again without
  // a signal.
  store(applied_, true, &WelcomeChoices::appliedChanged);
}
