#pragma once

#include <functional>
#include <vector>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "Onboarding/ToolPresence.h"

// The app's windows as the model opens them and keeps them in step with the settings; the
// windows themselves, which read the model, belong to the app.
class WindowOpener {
 public:
  virtual ~WindowOpener() = default;

  // Each shows its window in front of the others, made on first use.
  virtual void showCorvel() = 0;
  virtual void showSettings() = 0;
  virtual void showPastFriends() = 0;
  // Brings the first-run welcome forward while it is there.
  virtual void bringWelcomeForward() = 0;
  // Shows the first-run welcome for the tools found so far; `closed` runs once when it has
  // gone, at once when there is none to show.
  virtual void openWelcome(ToolPresence::Found found, std::function<void()> closed) = 0;
  // The recovery window for the friends a reboot ended.
  virtual void showRecovery(std::vector<Friend> candidates) = 0;
  // The question whether to add the Codex hooks, in a window of its own.
  virtual void showCodexAsk() = 0;

  // Retitles the windows already made for the look.
  virtual void applyTitles(AppTheme theme) = 0;
  // Whether the windows stand in the taskbar with the main menu.
  virtual void applyDockIcon(bool show) = 0;
};
