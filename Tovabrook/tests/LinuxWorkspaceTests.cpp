/*
 * Runs the Linux workspace on its own and behind a DesktopOpener, with https links diverted to an
 * object in this process so that no real browser starts. The opener tests read their answers
 * straight after the call, so an answer has to arrive before that call returns.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include "LogCapture.h"
#include "ManualExecutor.h"
#include "Platform/DesktopOpener.h"
#include "Platform/LinuxWorkspace.h"

namespace {

// Stands in for the desktop's browser: takes every https link given to the default handler.
class Browser : public QObject {
  Q_OBJECT

 public:
  // Qt calls the handler by its name through the meta-object, which is why take is Q_INVOKABLE and
  // the moc output is included at the end. The handler table is process-wide, so the destructor
  // takes the entry out again.
  Browser() { QDesktopServices::setUrlHandler("https", this, "take"); }
  ~Browser() override { QDesktopServices::unsetUrlHandler("https"); }

  std::vector<std::string> links;

  Q_INVOKABLE void take(const QUrl& url) { links.push_back(url.toString().toStdString()); }
};

TEST(LinuxWorkspace, KnowsNeitherTheClaudeNorTheCodexApp) {
  LinuxWorkspace workspace;
  EXPECT_FALSE(workspace.isInstalled(Workspace::claudeApp));
  EXPECT_FALSE(workspace.isInstalled(Workspace::codexApp));
  EXPECT_EQ(workspace.frontmostApp(), std::nullopt);
}

TEST(LinuxWorkspace, ASessionLinkForTheAppOpensInTheBrowser) {
  const Browser browser;
  LinuxWorkspace workspace;
  ManualExecutor executor;
  DesktopOpener opener(workspace, executor);
  const LogCapture log("Tovabrook.open");
  std::vector<bool> answers;
  opener.open("https://claude.ai/code/session_abc", OpenMode::app,
              [&](bool opened) { answers.push_back(opened); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(browser.links, std::vector<std::string>{"https://claude.ai/code/session_abc"});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Claude app not installed, using the browser"});
}

TEST(LinuxWorkspace, TheClaudeAppIsNotInstalled) {
  LinuxWorkspace workspace;
  ManualExecutor executor;
  DesktopOpener opener(workspace, executor);
  const LogCapture log("Tovabrook.open");
  std::vector<DesktopAppOpen> answers;
  opener.openClaudeApp([&](DesktopAppOpen result) { answers.push_back(result); });
  // There is no browser fallback on this path, unlike open with OpenMode::app: the caller is told
  // and decides.
  EXPECT_EQ(answers, std::vector<DesktopAppOpen>{DesktopAppOpen::notInstalled()});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Claude app not installed"});
}

}  // namespace

#include "LinuxWorkspaceTests.moc"
