#include "Terminal/TerminalApp.h"

namespace TerminalApps {

std::vector<TerminalApp> available(const InstalledTest& installed) {
  std::vector<TerminalApp> apps;
  for (const TerminalApp app : allCases<TerminalApp>())
    if (app == TerminalApp::terminal || installed(bundleID(app))) apps.push_back(app);
  return apps;
}

TerminalApp resolved(TerminalApp app, const InstalledTest& installed) {
  if (app == TerminalApp::terminal || installed(bundleID(app))) return app;
  return TerminalApp::terminal;
}

}  // namespace TerminalApps
