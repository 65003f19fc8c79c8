/*
 * Opens links with the desktop's default handler and reports every app as not installed, so
 * callers that check first take their browser path.
 */
#include "Platform/LinuxWorkspace.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace {

constexpr const char* notInstalled = "not installed";

}  // namespace

bool LinuxWorkspace::isInstalled(std::string_view) const { return false; }

bool LinuxWorkspace::openLink(const std::string& link) {
  // Strict parsing makes a malformed link an invalid URL instead of repairing it.
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(link), QUrl::StrictMode));
}

void LinuxWorkspace::openLink(const std::string&, std::string_view, Done done) {
  // Answers before returning, inside the caller's own call.
  done(notInstalled);
}

void LinuxWorkspace::launch(std::string_view, Done done) { done(notInstalled); }

std::optional<std::string> LinuxWorkspace::frontmostApp() const { return std::nullopt; }
