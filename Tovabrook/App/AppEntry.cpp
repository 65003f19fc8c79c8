/*
 * Takes one of two paths: a developer flag runs its renderer offscreen and returns its result,
 * while a normal start claims the single-instance lock before any AppDelegate exists. A second
 * copy asks the owner to reopen and ends; an owner or an unguarded copy goes on to the event loop.
 */
#include "App/AppEntry.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageLogContext>
#include <QString>
#include <QTimer>
#include <QtGlobal>

#include "App/AppDelegate.h"
#include "App/DeveloperFlags.h"
#include "App/LightLook.h"
#include "App/PlatformChoice.h"
#include "App/QuitOnSignal.h"
#include "App/RendererSlots.h"
#include "App/RuntimeFolder.h"
#include "App/SingleInstance.h"
#include "Update/CurlUpdateFetcher.h"

namespace AppEntry {

int main(int argc, char** argv) {
  CurlUpdateFetcher::setUpProcess();
  // Skips the program name, yet stays a valid empty range when argc is 0, as both ends are then
  // argv.
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  if (const auto request = DeveloperFlags::parse(arguments)) {
    // A picture never depends on a display, even an inherited one.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A command's standard error holds its one failure line and nothing else.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The platform variable is read while QApplication is constructed, so it has to be set by now.
    QApplication application(argc, argv);
    // The pictures show the app as it looks on screen.
    LightLook::apply();
    return RendererSlots::builtIn().run(*request);
  }

  PlatformChoice::apply();
  QApplication::setApplicationName("Tovabrook");
  QApplication::setDesktopFileName("tovabrook");
  QApplication application(argc, argv);
  // The strip and the tray icon live on without windows, so closing the last one must not quit.
  QApplication::setQuitOnLastWindowClosed(false);
  const QuitOnSignal quitOnSignal;

  std::optional<SingleInstance> instance;
  if (const auto folder = RuntimeFolder::current()) instance.emplace(*folder, ::getuid());
  const auto role = instance ? instance->claim() : SingleInstance::Role::unguarded;
  if (role == SingleInstance::Role::secondCopy) {
    if (!instance->askOwnerToReopen())
      std::fputs("tovabrook: another copy runs but did not answer the reopen request\n", stderr);
    return 0;
  }
  if (role == SingleInstance::Role::owner && !instance->listening())
    std::fputs("tovabrook: cannot listen for reopen requests, so a later copy cannot hand off\n",
               stderr);
  if (role == SingleInstance::Role::unguarded)
    std::fputs("tovabrook: no usable single-instance lock, so this copy runs unguarded\n", stderr);

  // Declared after application and instance, so it is destroyed before both.
  AppDelegate delegate(role == SingleInstance::Role::owner ? &*instance : nullptr);
  delegate.willFinishLaunching();
  // The zero timer fires only once exec() turns the loop.
  QTimer::singleShot(0, &delegate, &AppDelegate::didFinishLaunching);
  QObject::connect(&application, &QCoreApplication::aboutToQuit, &delegate,
                   &AppDelegate::willTerminate);
  return QApplication::exec();
}

}  // namespace AppEntry
