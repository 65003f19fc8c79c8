/*
 * Sends a link to the Claude app or the browser, and launches the app itself, answering through
 * callbacks. An app that is missing or reports an error costs a link nothing but the detour, as
 * the browser then gets the original link.
 */
#include "Platform/DesktopOpener.h"

#include <optional>
#include <utility>

#include "Claude/RemoteControlURL.h"
#include "Platform/OpenLog.h"

void DesktopOpener::open(const std::string& link, OpenMode opener, Reply<bool> done) {
  const auto inApp =
      opener == OpenMode::app ? RemoteControlURL::desktopAppURL(link) : std::nullopt;
  // Taken for the other modes and also for a link that has no desktop app form.
  if (!inApp) return done(workspace_.openLink(link));
  if (!workspace_.isInstalled(Workspace::claudeApp)) {
    qCInfo(openLog, "Claude app not installed, using the browser");
    return done(workspace_.openLink(link));
  }
  // The callback holds its own copy of the link and a reference to the workspace, which therefore
  // has to outlive the request.
  workspace_.openLink(
      *inApp, Workspace::claudeApp,
      [&workspace = workspace_, link, done = std::move(done)](std::optional<std::string> error) {
        if (!error) return done(true);
        qCCritical(openLog,
                   "Claude app didn't open the session, using the "
                   "browser: %s",
                   error->c_str());
        done(workspace.openLink(link));
      });
}

void DesktopOpener::openClaudeApp(Reply<DesktopAppOpen> done) {
  if (!workspace_.isInstalled(Workspace::claudeApp)) {
    qCInfo(openLog, "Claude app not installed");
    return done(DesktopAppOpen::notInstalled());
  }
  workspace_.launch(
      Workspace::claudeApp, [this, done = std::move(done)](std::optional<std::string> error) {
        if (error) {
          qCCritical(openLog, "Claude app didn't open: %s", error->c_str());
          return done(DesktopAppOpen::failed());
        }
        // The answer waits for this check, so a launch without errors can still report that the
        // app isn't in front.
        executor_.afterDelay(settleSeconds, [&workspace = workspace_, done] {
          done(DesktopAppOpen::opened(workspace.frontmostApp() == Workspace::claudeApp));
        });
      });
}
