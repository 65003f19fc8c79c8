#pragma once

#include <functional>
#include <string>

#include "Concurrency/Executor.h"
#include "Platform/Workspace.h"
#include "Session/DesktopAppOpen.h"
#include "Session/OpenMode.h"

// Opens session links and the Claude desktop app through the workspace, falling back to the
// browser wherever the app is missing or fails. Each operation answers exactly once.
class DesktopOpener {
 public:
  template <typename T>
  using Reply = std::function<void(T)>;

  // How long the Claude app gets to come to the front before it is asked who is in front.
  static constexpr double settleSeconds = 0.3;

  DesktopOpener(Workspace& workspace, Executor& executor)
      : workspace_(workspace), executor_(executor) {}

  // Whether something opened the link.
  void open(const std::string& link, OpenMode opener, Reply<bool> done);
  void openClaudeApp(Reply<DesktopAppOpen> done);

 private:
  Workspace& workspace_;
  Executor& executor_;
};
