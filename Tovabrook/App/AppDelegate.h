#pragma once

#include <memory>

#include <QObject>

class AppModel;
class AppWindows;
class DesktopOverlay;
class Notifier;
class SingleInstance;
class StripHideShortcut;
class TrayIcon;
class QtScreenSource;
class X11Desktop;

// Builds and starts the app's services in a fixed order around the start of the event loop, and
// stops them when the app quits. The tray icon and the windows belong here, to the running app,
// not to the model, so that a model built for the renderers makes none; the model opens the
// windows it is given.
class AppDelegate : public QObject {
  Q_OBJECT

 public:
  // `instance` is the single-instance guard whose reopen requests open the Corvel window; none
  // when this copy runs unguarded.
  explicit AppDelegate(SingleInstance* instance, QObject* parent = nullptr);
  ~AppDelegate() override;

  // Before the event loop starts: the look, the model, the hide shortcut (not yet listening)
  // and the windows, the Dock icon's switch, the notifier and the tray icon with the Dock's menu.
  void willFinishLaunching();
  // On the event loop's first turn: the activity gate, the launch, the main menu of a regular
  // app, the desktop strip and its hide shortcut's listening, the reopen listener.
  void didFinishLaunching();
  // When the app is about to quit: the strip goes, a running restore ends at its next pause and
  // the store's loop stops.
  void willTerminate();

 private:
  void makeTrayIcon();

  SingleInstance* instance_;
  AppModel* model_ = nullptr;
  // The one X11 layer, which the windows and the strip share, and the screens the strip stands on.
  std::shared_ptr<X11Desktop> desktop_;
  std::unique_ptr<QtScreenSource> screens_;
  // Before the windows, since the settings window reaches it until it goes.
  std::unique_ptr<StripHideShortcut> hideShortcut_;
  // Before the rest, so that it goes last: what is below may open windows until it goes.
  std::unique_ptr<AppWindows> windows_;
  std::unique_ptr<Notifier> notifier_;
  std::unique_ptr<TrayIcon> tray_;
  std::unique_ptr<DesktopOverlay> strip_;
};
