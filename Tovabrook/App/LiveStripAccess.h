#pragma once

#include <string>

#include "SettingsWindow/StripAccess.h"

class StripHideShortcut;

// The settings' reach into the app's own hide shortcut, and whether the display can show the
// strip, as found at start.
class LiveStripAccess : public StripAccess {
  Q_OBJECT

 public:
  LiveStripAccess(StripHideShortcut& shortcut, bool stripAvailable, QObject* parent = nullptr);

  bool stripAvailable() const override { return stripAvailable_; }
  bool shortcutTrusted() const override;
  bool shortcutAvailable() const override;
  void shortcutEnabled() override;
  bool canOpenAccessibilitySettings() const override;
  void openAccessibilitySettings() override;
  std::string shortcutUnavailableText() const override;

 private:
  StripHideShortcut& shortcut_;
  bool stripAvailable_;
};
