#include "Prompts/SmallWindow.h"

#include <algorithm>
#include <utility>

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QVBoxLayout>

#include "Prompts/CloseObserver.h"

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

void centreOnPrimaryScreen(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
}

}  // namespace

std::vector<OpenWindow>& open() {
  static std::vector<OpenWindow> windows;
  return windows;
}

QWidget& present(std::unique_ptr<QWidget> content, const std::string& title,
                 std::function<void()> onClose) {
  auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(content.release());
  window->setWindowTitle(QString::fromStdString(title));
  // Sized now, not at the first show, so that the centring sees the size.
  layout->activate();
  auto* observer = new CloseObserver(*window, [window, onClose = std::move(onClose)] {
    if (onClose) onClose();
    forget(window);
    window->deleteLater();
  });
  open().push_back({window, observer});
  centreOnPrimaryScreen(*window);
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

QWidget& presentClosing(const Content& content, const std::string& title,
                        std::function<void()> onClose) {
  const auto holder = std::make_shared<QPointer<QWidget>>();
  QWidget& window = present(content([holder] {
                              if (*holder) (*holder)->close();
                            }),
                            title, std::move(onClose));
  *holder = &window;
  return window;
}

}  // namespace Prompts
