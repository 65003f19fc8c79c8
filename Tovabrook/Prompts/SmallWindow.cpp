/*
 * Hosts content in a top-level window sized by it, and keeps a list of the windows now open. A
 * window enters the list just before it is shown and leaves it in its close hook, which also
 * schedules its deletion.
 */
#include "Prompts/SmallWindow.h"

#include <algorithm>
#include <utility>

#include "Prompts/CloseObserver.h"
#include "Prompts/WindowFrame.h"

namespace Prompts {
namespace {

// Takes out every entry of the window, and any whose window is gone.
void forget(const QWidget* window) {
  auto& windows = open();
  windows.erase(std::remove_if(windows.begin(), windows.end(),
                               [window](const OpenWindow& entry) {
                                 return !entry.window || entry.window == window;
                               }),
                windows.end());
}

}  // namespace

std::vector<OpenWindow>& open() {
  static std::vector<OpenWindow> windows;
  return windows;
}

QWidget& present(std::unique_ptr<QWidget> content, const std::string& title,
                 std::function<void()> onClose) {
  QWidget* window =
      WindowFrame::host(std::move(content), title, WindowFrame::Sizing::byContent).release();
  // The caller's action runs first, while the window is still listed and alive. Deletion is put
  // off because the window is still handling its close event at this point.
  auto* observer = new CloseObserver(*window, [window, onClose = std::move(onClose)] {
    if (onClose) onClose();
    forget(window);
    window->deleteLater();
  });
  open().push_back({window, observer});
  WindowFrame::centre(*window);
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

QWidget& presentClosing(const Content& content, const std::string& title,
                        std::function<void()> onClose) {
  // The content needs its close action before its window exists, so the action shares a holder
  // that is filled once present() returns. Until then, and after the window is deleted, the
  // pointer is null and closing does nothing.
  const auto holder = std::make_shared<QPointer<QWidget>>();
  QWidget& window = present(content([holder] {
                              if (*holder) (*holder)->close();
                            }),
                            title, std::move(onClose));
  *holder = &window;
  return window;
}

}  // namespace Prompts
