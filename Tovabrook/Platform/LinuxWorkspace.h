#pragma once

#include "Platform/Workspace.h"

// No Linux build of the Claude desktop app or the Codex app can be verified, so this directory
// knows no app at all; links go to the desktop's default handler.
class LinuxWorkspace : public Workspace {
 public:
  bool isInstalled(std::string_view app) const override;
  bool openLink(const std::string& link) override;
  void openLink(const std::string& link, std::string_view app, Done done) override;
  void launch(std::string_view app, Done done) override;
  std::optional<std::string> frontmostApp() const override;
};
