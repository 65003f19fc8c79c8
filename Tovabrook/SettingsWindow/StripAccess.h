#pragma once

#include <string>

#include <QObject>

// What the strip's settings read and ask of the desktop strip and its hide shortcut, which
// belong to the running app and are handed in by it. Main thread only.
class StripAccess : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Whether this display can show the strip at all.
  virtual bool stripAvailable() const = 0;

  // Whether the shortcut hears the whole desktop; shortcutTrustedChanged follows it.
  virtual bool shortcutTrusted() const = 0;
  // Whether the display lets the shortcut hear other apps at all.
  virtual bool shortcutAvailable() const = 0;
  // After the user switched the shortcut on.
  virtual void shortcutEnabled() = 0;
  // Whether there is a system page that grants the shortcut the desktop, and opening it.
  virtual bool canOpenAccessibilitySettings() const = 0;
  virtual void openAccessibilitySettings() = 0;
  // Said in place of the permission notice where the display never grants it.
  virtual std::string shortcutUnavailableText() const = 0;

 signals:
  void shortcutTrustedChanged();
};
