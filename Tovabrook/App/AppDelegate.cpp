/*
 * Assembles the running app in three steps: willFinishLaunching builds the model, windows,
 * notifier and tray, didFinishLaunching starts the gate, the launch and the strip, and
 * willTerminate stops the strip, the restore and the store. The later steps use model_, windows_
 * and hideShortcut_ unchecked, so the first must have run before them. The windows and the strip
 * share one X11 layer, and user actions from the notifier or a second copy go through the model,
 * which opens windows by the opener set here.
 */
#include "App/AppDelegate.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QDBusConnection>
#include <QGuiApplication>
#include <QSystemTrayIcon>

#include "App/LightLook.h"
#include "App/LiveModel.h"
#include "App/LiveStripAccess.h"
#include "App/SingleInstance.h"
#include "Art/AppWindowIcon.h"
#include "Corvel/PastFriendsView.h"
#include "Model/AppModel.h"
#include "Notify/NotificationIcon.h"
#include "Notify/Notifier.h"
#include "Onboarding/WelcomeView.h"
#include "Platform/LocalInputSource.h"
#include "Platform/OpenLog.h"
#include "Platform/QtScreenSource.h"
#include "Platform/X11/RawInputSource.h"
#include "Platform/X11/RootPropertyWatch.h"
#include "Platform/X11/X11Desktop.h"
#include "SettingsWindow/SettingsCopy.h"
#include "SettingsWindow/SettingsView.h"
#include "Strip/Controller/DesktopOverlay.h"
#include "Strip/HideShortcut/StripHideShortcut.h"
#include "Strip/Picture/PaintStats.h"
#include "Time/SystemClock.h"
#include "Tray/MenuBar/MenuBarContent.h"
#include "Tray/TrayIcon.h"
#include "Windows/AppMenus.h"
#include "Windows/AppWindows.h"

namespace {

std::optional<QDBusConnection> connectedSessionBus() {
  // sessionBus() returns an object even when the connection failed, so it is tested here and
  // callers get either a working bus or none.
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;
  return bus;
}

// The display the app runs on, X11's or XWayland's; none on pure Wayland and off screen.
std::string appDisplay() {
  if (QGuiApplication::platformName() != "xcb") return {};
  const char* display = std::getenv("DISPLAY");
  return display ? display : "";
}

// The hide shortcut hears the whole desktop through raw input where the display has it, found
// once, since a display does not gain or lose an extension while the app runs.
StripHideShortcut::Inputs liveShortcutInputs() {
  const std::string display = appDisplay();
  const bool raw = RawInputSource::available(display);
  // The callables copy the display name and the verdict, since they are called after this function
  // has returned.
  return {[raw] { return raw; },
          [display](InputSource::Sink sink) -> std::unique_ptr<InputSource> {
            return RawInputSource::attach(display, std::move(sink));
          },
          [](InputSource::Sink sink) -> std::unique_ptr<InputSource> {
            return std::make_unique<LocalInputSource>(std::move(sink));
          }};
}

}  // namespace

AppDelegate::AppDelegate(SingleInstance* instance, QObject* parent)
    : QObject(parent), instance_(instance) {}

// The model outlives the delegate, but not the windows it was given.
AppDelegate::~AppDelegate() {
  // This body runs before the members are destroyed, so the opener is withdrawn while windows_
  // still exists. model_ is null if willFinishLaunching never ran.
  if (model_) model_->setWindowOpener(nullptr);
}

void AppDelegate::willFinishLaunching() {
  LightLook::apply();
  QGuiApplication::setWindowIcon(AppWindowIcon::make());
  model_ = &LiveModel::shared();
  AppModel& model = *model_;
  desktop_ = std::make_shared<X11Desktop>(X11Desktop::ofApplication());
  screens_ = std::make_unique<QtScreenSource>();
  hideShortcut_ = std::make_unique<StripHideShortcut>(liveShortcutInputs());
  hideShortcut_->setSettings(&model.settings());
  windows_ = std::make_unique<AppWindows>(model, desktop_);
  // The one place where the windows' makers are registered.
  windows_->makers.corvel = &AppWindows::makeCorvel;
  windows_->makers.settingsView = [this](AppModel& shown) -> AppWindows::Window {
    return std::make_unique<SettingsView>(
        shown, std::make_unique<LiveStripAccess>(*hideShortcut_, DesktopOverlay::available()));
  };
  windows_->makers.pastFriendsView = [](AppModel& shown,
                                        std::function<void()> close) -> AppWindows::Window {
    return std::make_unique<PastFriendsView>(shown, std::move(close));
  };
  windows_->makers.welcomeView = [](AppModel& shown, WelcomeChoices& choices,
                                    std::function<void()> finish) -> AppWindows::Window {
    // The theme is an argument of the call, not a captured value, so the help can be asked for in
    // a theme other than the saved one.
    return std::make_unique<WelcomeView>(
        shown, choices, [](AppTheme theme) { return SettingsCopy::help(HelpTopic::hooks, theme); },
        std::move(finish));
  };
  // The notifier built below opens windows through the model, so the opener is set first.
  model.setWindowOpener(windows_.get());
  AppMenus::applyDockIcon(model.settings().showDockIcon(), model, *windows_);
  notifier_ = std::make_unique<Notifier>(
      model.store(), model.settings(), connectedSessionBus(),
      Notifier::Actions{[&model](const std::string& id) { model.reveal(id); },
                        [&model] { model.openCorvel(); }},
      SystemClock::now, NotificationIcon::pictureUnlessThemed());
  notifier_->start();
  makeTrayIcon();
}

void AppDelegate::didFinishLaunching() {
  // Can hold the main thread for up to half a second while the gate waits for logind to name the
  // session.
  model_->gate().start();
  model_->launch();
  if (windows_->policy().kind() == ActivationPolicy::Kind::regular)
    AppMenus::installMainMenu(*model_, *windows_);
  strip_ = std::make_unique<DesktopOverlay>(
      *model_,
      DesktopOverlay::Desk::of(*screens_, desktop_, RootPropertyWatch::ofDesktopAndActiveWindow()));
  strip_->start();
  hideShortcut_->apply();
  hideShortcut_->watch();
  // The view is reached through the panel, which may be absent even after start(), so this switch
  // and the next both check for it.
  if (auto stats = PaintStats::fromEnvironment(); stats && strip_->panel())
    strip_->panel()->view().countPaints(std::move(stats));
  // For benchmarks' comparison rows only: the strip paints every character afresh.
  if (const char* kept = std::getenv("TOVABROOK_KEPT_FRAMES");
      kept && std::string_view(kept) == "off" && strip_->panel())
    strip_->panel()->view().keepFrames(false);
  // An unguarded copy was given no instance, so it has no reopen requests to hear.
  if (!instance_) return;
  AppModel& model = *model_;
  // With this as the context object, the connection ends when the delegate is destroyed.
  connect(instance_, &SingleInstance::reopenRequested, this, [&model] {
    qCDebug(openLog, "reopen requested");
    model.openCorvel();
  });
}

void AppDelegate::willTerminate() {
  // strip_ is still null if the app quits before didFinishLaunching has run.
  if (strip_) strip_->stop();
  model_->cancelRestore();
  model_->store().stop();
}

void AppDelegate::makeTrayIcon() {
  AppModel& model = *model_;
  // The tray starts from the friends known now, because the signal connected next reports later
  // changes only.
  tray_ = std::make_unique<TrayIcon>(model.store().friends.value(), connectedSessionBus());
  // The tray is the connection's context, so the lambda is no longer called once the tray is gone.
  connect(&model, &AppModel::storeFriendsChanged, tray_.get(),
          [this, &model] { tray_->noteFriends(model.store().friends.value()); });
  auto dockMenu = std::make_unique<QMenu>();
  AppMenus::followDockMenu(*dockMenu, model);
  tray_->setContextMenu(std::move(dockMenu));
  // A factory is handed over instead of a widget, so the content is made when the tray calls it.
  tray_->setPanelContent([&model] { return std::make_unique<MenuBarContent>(model); });
  // The check decides the log line only; the icon is shown in either case.
  if (!QSystemTrayIcon::isSystemTrayAvailable())
    qCInfo(openLog, "no tray host on this desktop: the tray icon shows once one starts");
  tray_->show();
}
