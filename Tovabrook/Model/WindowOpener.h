#pragma once

// The app's windows as the model opens them; the windows themselves, which read the model,
// belong to the app.
class WindowOpener {
 public:
  virtual ~WindowOpener() = default;

  // Each shows its window in front of the others, made on first use.
  virtual void showCorvel() = 0;
  virtual void showSettings() = 0;
  virtual void showPastFriends() = 0;
  // Brings the first-run welcome forward while it is there.
  virtual void bringWelcomeForward() = 0;
};
