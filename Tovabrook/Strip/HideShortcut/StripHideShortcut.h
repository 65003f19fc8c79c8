#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QTimer>

#include "Platform/InputSource.h"
#include "Strip/TapTranslator.h"

class AppSettings;

// Hides and shows the strip on a double tap of Control while "hideWithCommandTap" is on. Hears
// input anywhere on the desktop while the display lets it ("trusted"), else only the app's own,
// and checks every 2 s whether that changed. With the option off nothing is attached, polled or
// connected. Only the kind and the time of each event reach it. Main thread.
class StripHideShortcut : public QObject {
  Q_OBJECT

 public:
  using Attach = std::function<std::unique_ptr<InputSource>(InputSource::Sink)>;

  struct Inputs {
    // Whether input anywhere on the desktop can be watched.
    std::function<bool()> trustCheck;
    // The desktop-wide source, or none when it cannot attach.
    Attach attachDesktop;
    // The app's own input, used only while the desktop-wide source is not attached, which sees
    // it too.
    Attach attachLocal;
  };

  static constexpr int trustPollMilliseconds = 2000;

  explicit StripHideShortcut(Inputs inputs, QObject* parent = nullptr);
  ~StripHideShortcut() override;

  // The settings read and written; set once at launch, before `apply` and `watch`.
  void setSettings(AppSettings* settings) { settings_ = settings; }

  // Rebuilds from nothing: detaches, stops the poll, forgets any tap begun; then, with the
  // option on, checks trust, attaches and polls while untrusted.
  void apply();
  // Applies again whenever the option changes.
  void watch();
  // After the user switched the option on; there is no permission to ask for here.
  void enabled();

  bool trusted() const { return trusted_; }
  // Whether the display lets the app watch other apps' input at all, as found at start.
  bool available() const { return available_; }
  bool pollingTrust() const { return trustPoll_.isActive(); }

  // There is no system page for input permissions to open here.
  static bool canOpenAccessibilitySettings() { return false; }
  static void openAccessibilitySettings() {}
  // Said in place of the permission caption where the display hides other apps' input.
  static std::string unavailableText();

 signals:
  void trustedChanged();

 private:
  void setTrusted(bool trusted);
  void hear(const TapEvent& event);
  void checkTrust();

  Inputs inputs_;
  AppSettings* settings_ = nullptr;
  bool available_;
  bool trusted_;
  TapTranslator translator_;
  std::unique_ptr<InputSource> source_;
  QTimer trustPoll_;
  QMetaObject::Connection watching_;
};
