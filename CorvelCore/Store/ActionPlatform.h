#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Session/DesktopAppOpen.h"
#include "Session/OpenMode.h"
#include "Session/SessionProvider.h"

// What running the user's actions asks of the desktop, installed by the app. An installed
// callback answers through its reply, once, on the main thread.
struct ActionPlatform {
  template <typename T>
  using Reply = std::function<void(T)>;

  // Whether the link opened.
  std::function<void(const std::string& url, Reply<bool>)> onOpenURL;
  // Runs a command line in a terminal in the folder; a message when it could not.
  std::function<void(const std::string& command, const std::string& cwd,
                     Reply<std::optional<std::string>>)>
      onRunInTerminal;
  std::function<OpenMode(SessionProvider)> openMode = [](SessionProvider) { return OpenMode::app; };
  std::function<bool()> codexAppInstalled = [] { return true; };
  // Whether the terminal that runs the process came to the front.
  std::function<void(std::int32_t pid, Reply<bool>)> onFocusTerminal;
  std::function<void(Reply<DesktopAppOpen>)> onOpenDesktopApp;
  // Whether one of the apps, the first that runs, came to the front.
  std::function<void(const std::vector<std::string>& bundleIDs, Reply<bool>)> onActivateApp;
  // The Codex command's path, when it can be found.
  std::function<void(Reply<std::optional<std::string>>)> codexCommand;
};
