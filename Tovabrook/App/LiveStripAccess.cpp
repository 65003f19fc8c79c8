/*
 * Forwards the settings' questions and requests to the hide shortcut, and passes its trust change
 * on as the base class's signal. The shortcut is asked afresh on each call, while the strip's
 * availability stays as given at construction.
 */
#include "App/LiveStripAccess.h"

#include "Strip/HideShortcut/StripHideShortcut.h"

// The shortcut is kept by reference, so it must outlive the calls made here.
LiveStripAccess::LiveStripAccess(StripHideShortcut& shortcut, bool stripAvailable, QObject* parent)
    : StripAccess(parent), shortcut_(shortcut), stripAvailable_(stripAvailable) {
  connect(&shortcut_, &StripHideShortcut::trustedChanged, this,
          &StripAccess::shortcutTrustedChanged);
}

bool LiveStripAccess::shortcutTrusted() const { return shortcut_.trusted(); }

bool LiveStripAccess::shortcutAvailable() const { return shortcut_.available(); }

void LiveStripAccess::shortcutEnabled() { shortcut_.enabled(); }

bool LiveStripAccess::canOpenAccessibilitySettings() const {
  return StripHideShortcut::canOpenAccessibilitySettings();
}

void LiveStripAccess::openAccessibilitySettings() {
  StripHideShortcut::openAccessibilitySettings();
}

std::string LiveStripAccess::shortcutUnavailableText() const {
  return StripHideShortcut::unavailableText();
}
