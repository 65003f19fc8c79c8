/*
 * Gathers the desktop services the model works through into one braced list, whose entries must
 * stay in the order AppModel::Platform expects.
 */
#include "App/LivePlatform.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <QGuiApplication>

#include "Commands/ProcessRunner.h"
#include "Platform/CanberraSoundPlayer.h"
#include "Platform/LinuxWorkspace.h"
#include "Platform/X11/X11Desktop.h"
#include "Process/ProcProcessSource.h"
#include "Prompts/MessageBoxRunner.h"
#include "Strip/Toast/FloatingToast.h"
#include "Update/CurlUpdateFetcher.h"
#include "Update/UpdateSite.h"

namespace LivePlatform {

AppModel::Platform make() {
  std::error_code error;
  // With the error code given, a failed read does not throw; the folder entry below is then an
  // empty string. A link to /opt/app/bin/tool gives /opt/app/bin.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // Made before the list because the desktop entry and both of the toast's use this same instance.
  const auto desktop = std::make_shared<X11Desktop>(X11Desktop::ofApplication());
  return {std::make_shared<LinuxWorkspace>(),
          std::make_shared<CanberraSoundPlayer>(),
          ProcessRunner::loginPATH,
          ProcessRunner::warmLookup,
          ProcessRunner::claudeOnPATH,
          error ? std::string() : executable.parent_path().string(),
          std::make_shared<ProcProcessSource>(),
          desktop,
          std::make_shared<TerminalLauncher>(TerminalLauncher::Host::live()),
          std::make_shared<FloatingToast>(FloatingToast::Desk{{}, {}, desktop, desktop}),
          std::make_shared<MessageBoxRunner>(QGuiApplication::windowIcon()),
          std::make_shared<CurlUpdateFetcher>(),
          UpdateSite::configured()};
}

}  // namespace LivePlatform
