#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Workspace.h"

// A directory of apps the test fills in; it records what it was asked to open and answers at
// once, with the failure the test set.
class FakeWorkspace : public Workspace {
 public:
  std::set<std::string, std::less<>> installed;
  std::optional<std::string> frontmost;
  bool defaultHandlerOpens = true;
  std::optional<std::string> appFailure;  // what opening with an app or launching it fails with

  std::vector<std::string> openedByDefault;
  std::vector<std::pair<std::string, std::string>> openedWithApp;  // link, app
  std::vector<std::string> launched;

  bool isInstalled(std::string_view app) const override { return installed.contains(app); }
  bool openLink(const std::string& link) override {
    openedByDefault.push_back(link);
    return defaultHandlerOpens;
  }
  void openLink(const std::string& link, std::string_view app, Done done) override {
    openedWithApp.emplace_back(link, std::string(app));
    done(appFailure);
  }
  void launch(std::string_view app, Done done) override {
    launched.emplace_back(app);
    done(appFailure);
  }
  std::optional<std::string> frontmostApp() const override { return frontmost; }
};
